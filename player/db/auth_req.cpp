/*
 * Turns a stored auth record into a log-in request, leaving Country empty, and compares or prints
 * requests by type and id alone.
 */
#include "player/db/auth_req.h"

#include <algorithm>
#include <cctype>

#include "player/db/auth.h"
#include "player/db/secret_text.h"

namespace QARVO::Model::Service {

namespace {

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Taking unsigned char matters, as std::tolower is undefined for negative char values. Ids of
    // different length compare unequal.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

}  // namespace

AuthReq::AuthReq(const DB::Auth& auth) : AuthId(auth.AuthId), AuthType(static_cast<::AuthType>(auth.AuthType)) {}

bool AuthReq::Equals(const AuthReq& other) const { return AuthType == other.AuthType && EqualsIgnoringCase(AuthId, other.AuthId); }

std::string AuthReq::ToString() const { return platform::EnumToString(AuthType) + " / " + DB::ShortenSecret(AuthId); }

}  // namespace QARVO::Model::Service
