#pragma once

#include <cstdint>
#include <string_view>

#include "cloud/server_type.h"
#include "platform/docdb/document_path.h"

namespace QARVO::Server {

// Where each document of an environment lives. {type} is the ServerType member name; an account
// lives under its country-server partition and its account number in plain decimal digits. A value
// that cannot be a path segment (an empty partition, a ServerType that is no member) is refused
// with DocDbError(InvalidArgument).
namespace TabulonPaths {

// "Server"/{type}: the environment's settings; its other collections hang under it.
platform::DocumentPath SettingsDocument(ServerType serverType);
// "Version"/{type}.
platform::DocumentPath VersionDocument(ServerType serverType);
// "Server"/{type}/"Auth": one sign-in record per sign-in id.
platform::CollectionPath AuthCollection(ServerType serverType);
// "Server"/{type}/"Counter"/"User": the last account number issued, in its field kCounterUserField.
platform::DocumentPath CounterUserDocument(ServerType serverType);
inline constexpr std::string_view kCounterUserField = "OidAccount";
// "Server"/{type}/"Coupon": one document per coupon id.
platform::CollectionPath CouponCollection(ServerType serverType);
// "Server"/{type}/"CountryServer"/{countryServer}/"Account"/{oidAccount}.
platform::DocumentPath AccountDocument(ServerType serverType, std::string_view countryServer, int64_t oidAccount);
// "Server"/{type}/"CountryServer"/{countryServer}/"Friend": one public profile per account number.
platform::CollectionPath FriendCollection(ServerType serverType, std::string_view countryServer);
// "Server"/{type}/"CountryServer"/{countryServer}/"Ranking".
platform::CollectionPath RankingCollection(ServerType serverType, std::string_view countryServer);

}  // namespace TabulonPaths
}  // namespace QARVO::Server
