#pragma once

#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/auth_type.h"

namespace QARVO::Model::DB {
class Auth;
}

namespace QARVO::Model::Service {

// The sign-in request sent at log-in; not stored.
class AuthReq {
public:
    std::string AuthId;
    ::AuthType AuthType = ::AuthType::RuntixEditor;
    std::string Country;

    AuthReq() = default;
    explicit AuthReq(std::string authId) : AuthId(std::move(authId)), AuthType(::AuthType::Android) {}
    explicit AuthReq(const DB::Auth& auth);

    // Same type, and ids equal ignoring case.
    bool Equals(const AuthReq& other) const;
    // "<type name> / <id>", the id shortened: logs must not carry a sign-in id whole.
    std::string ToString() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AuthId", &AuthReq::AuthId), Member("AuthType", &AuthReq::AuthType),
                          Member("Country", &AuthReq::Country)};
    }
};

}  // namespace QARVO::Model::Service
