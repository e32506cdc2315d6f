/*
 * Checks the text of the storage paths built from an environment, a country and an account number,
 * and that unusable values throw. The first test builds a table of paths and compares each with a
 * literal, so a changed segment name, order or letter case fails here. The second expects
 * DocDbError from the path builder itself. Nothing is read from or written to a store.
 */
#include "cloud/tabulon_paths.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/docdb/docdb_error.h"

namespace {

using namespace QARVO::Server;

struct PathCase {
    const char* what;
    std::string path;
    const char* expected;
};

TEST(TabulonPaths, EveryDocumentOfAnEnvironmentHasItsPlace) {
    const PathCase cases[] = {
        {"settings", TabulonPaths::SettingsDocument(ServerType::Live).ToString(), "Server/Live"},
        {"version", TabulonPaths::VersionDocument(ServerType::Review).ToString(), "Version/Review"},
        {"sign-in records", TabulonPaths::AuthCollection(ServerType::Dev).ToString(), "Server/Dev/Auth"},
        {"account counter", TabulonPaths::CounterUserDocument(ServerType::Alpha).ToString(),
         "Server/Alpha/Counter/User"},
        {"coupons", TabulonPaths::CouponCollection(ServerType::Dev).ToString(), "Server/Dev/Coupon"},
        {"account", TabulonPaths::AccountDocument(ServerType::Review, "KR", 123).ToString(),
         "Server/Review/CountryServer/KR/Account/123"},
        {"negative account number", TabulonPaths::AccountDocument(ServerType::Dev, "US", -1).ToString(),
         "Server/Dev/CountryServer/US/Account/-1"},
        {"public profiles", TabulonPaths::FriendCollection(ServerType::Live, "JP").ToString(),
         "Server/Live/CountryServer/JP/Friend"},
        {"rankings", TabulonPaths::RankingCollection(ServerType::Live, "JP").ToString(),
         "Server/Live/CountryServer/JP/Ranking"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the label tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(c.path, c.expected) << c.what;
}

TEST(TabulonPaths, ValuesThatCannotBeASegmentAreRefused) {
    EXPECT_THROW(TabulonPaths::AccountDocument(ServerType::Dev, "", 1), platform::DocDbError);
    // A slash inside the country code would split one segment in two and shift those after it.
    EXPECT_THROW(TabulonPaths::AccountDocument(ServerType::Dev, "K/R", 1), platform::DocDbError);
    EXPECT_THROW(TabulonPaths::SettingsDocument(static_cast<ServerType>(9)), platform::DocDbError);
}

}  // namespace
