/*
 * Builds the document and collection paths of an environment from its ServerType. All but
 * VersionDocument grow from SettingsDocument, and the account, friend and ranking paths also pass
 * through CountryServerDocument, so changing a segment in either one moves everything beneath it.
 * The functions hold no state and read nothing from the store.
 */
#include "cloud/tabulon_paths.h"

#include <string>

namespace QARVO::Server::TabulonPaths {
namespace {

platform::DocumentPath CountryServerDocument(ServerType serverType, std::string_view countryServer) {
    return SettingsDocument(serverType).Collection("CountryServer").Document(std::string(countryServer));
}

}  // namespace

platform::DocumentPath SettingsDocument(ServerType serverType) {
    return platform::DocumentPath({"Server", std::string(platform::EnumName(serverType))});
}

// Has a root of its own, so a change to the settings path does not move it.
platform::DocumentPath VersionDocument(ServerType serverType) {
    return platform::DocumentPath({"Version", std::string(platform::EnumName(serverType))});
}

platform::CollectionPath AuthCollection(ServerType serverType) {
    return SettingsDocument(serverType).Collection("Auth");
}

platform::DocumentPath CounterUserDocument(ServerType serverType) {
    return SettingsDocument(serverType).Collection("Counter").Document("User");
}

platform::CollectionPath CouponCollection(ServerType serverType) {
    return SettingsDocument(serverType).Collection("Coupon");
}

// Partition "P1" and account 42 under Dev give Server/Dev/CountryServer/P1/Account/42.
platform::DocumentPath AccountDocument(ServerType serverType, std::string_view countryServer, int64_t oidAccount) {
    return CountryServerDocument(serverType, countryServer).Collection("Account").Document(std::to_string(oidAccount));
}

platform::CollectionPath FriendCollection(ServerType serverType, std::string_view countryServer) {
    return CountryServerDocument(serverType, countryServer).Collection("Friend");
}

platform::CollectionPath RankingCollection(ServerType serverType, std::string_view countryServer) {
    return CountryServerDocument(serverType, countryServer).Collection("Ranking");
}

}  // namespace QARVO::Server::TabulonPaths
