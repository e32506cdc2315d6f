#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "platform/docdb/value.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::Service {
class AuthReq;
}

namespace QARVO::Model::DB {

// The sign-in record of one sign-in id: whose account it opens and when it was made and last used.
class Auth : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Auth";
    static constexpr int32_t DaysForReturn = 21;
    static constexpr int32_t NewbiePeriod = 8;

    std::string AuthId;
    // An AuthType number.
    uint8_t AuthType = 0;
    std::string AuthOidAccount;
    std::string Country;
    // The device's offset from UTC in hours when the record was made.
    double TimeOffset = 0;
    // Set by the database server: a timestamp when read back, the server-time placeholder when written.
    platform::Value Created;
    platform::Value LatestLogon;
    // When the player agreed to the privacy terms; the minimum date-time until then.
    platform::DateTime PrivacyConsentTime = platform::DateTime::MinValue;

    // Not stored: LatestLogon as read when this copy was made, the log-on before it, and whether the
    // player came back after a long absence (both set by Touch).
    std::optional<platform::Timestamp> LatestLogonTime;
    std::optional<platform::Timestamp> PrevLatestLogonTime;
    bool IsReturn = false;

    Auth() = default;
    Auth(const Auth& other);
    explicit Auth(const Service::AuthReq& request);

    // The account number inside AuthOidAccount, -1 when it cannot be read.
    int64_t OidAccount() const;
    // Created as a UTC date-time plus NewbiePeriod days.
    platform::DateTime NewbieEndDate() const;
    // True while the newcomer period outlasts the latest log-on.
    bool IsNewbee() const;
    void Touch();

    std::string GetMainKey() const override { return AuthId; }
    std::string MainKeyName() const override { return "AuthId"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AuthId", &Auth::AuthId),
                          Member("AuthType", &Auth::AuthType),
                          Member("AuthOidAccount", &Auth::AuthOidAccount),
                          Member("Country", &Auth::Country),
                          Member("TimeOffset", &Auth::TimeOffset),
                          Member("Created", &Auth::Created),
                          Member("LatestLogon", &Auth::LatestLogon),
                          Member("PrivacyConsentTime", &Auth::PrivacyConsentTime)};
    }
};

}  // namespace QARVO::Model::DB
