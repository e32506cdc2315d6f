#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "player/db/i_db_model.h"

class ServerTime;

namespace QARVO::Model::DB {

// The player's account: the account key, the display name, the account level and the session key
// of the device that holds the session.
class Account : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Account";
    // A new account's nickname is this long a prefix of its account key.
    static constexpr size_t kNewNicknameLength = 10;

    std::string AuthId;
    std::string AuthOidAccount;
    std::string Nickname;
    int32_t Level = 0;
    int32_t Exp = 0;
    // The sign-in id, "@" and the server UTC time "yyyy-MM-dd(HH-mm-ss)".
    std::string SessionKey;
    // Kept in memory only.
    platform::DateTime SessionExpiry = platform::DateTime::MinValue;
    platform::DateTime SessionLastUpdateTime = platform::DateTime::MinValue;

    Account() = default;
    Account(const Account& other);
    // A new account of the cached sign-in id, level 1, with the given nickname.
    Account(std::string authOidAccount, std::string nickname);

    // The account number inside AuthOidAccount, -1 when it cannot be read.
    int64_t OidAccount() const;
    void UpdateSessionKey(std::string key, platform::DateTime expiry, const ServerTime& clock);

    std::string GetMainKey() const override { return std::to_string(OidAccount()); }
    std::string MainKeyName() const override { return "OidAccount"; }
    // The sign-in id and the account key are shortened: logs must not carry them whole.
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AuthId", &Account::AuthId),     Member("AuthOidAccount", &Account::AuthOidAccount),
                          Member("Nickname", &Account::Nickname), Member("Level", &Account::Level),
                          Member("Exp", &Account::Exp),           Member("SessionKey", &Account::SessionKey)};
    }
};

}  // namespace QARVO::Model::DB
