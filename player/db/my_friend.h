#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// A link from the player to one friend, filed under the friend's account number.
class MyFriend : public IDBModel {
public:
    static constexpr std::string_view ModelName = "MyFriend";

    // The friend's account key.
    std::string AuthOidAccount;

    MyFriend() = default;
    explicit MyFriend(std::string authOidAccount) : AuthOidAccount(std::move(authOidAccount)) {}

    int64_t OidAccount() const;

    std::string GetMainKey() const override { return std::to_string(OidAccount()); }
    std::string MainKeyName() const override { return "OidAccount"; }
    // The account key is shortened: logs must not carry it whole.
    std::string GetToString() const override;

    static constexpr auto JsonMembers() { return std::tuple{Member("AuthOidAccount", &MyFriend::AuthOidAccount)}; }
};

}  // namespace QARVO::Model::DB
