/*
 * Checks what ProvisionStore writes into an environment: its settings, its account counter and its
 * version document. Each test provisions through the fixture's helper, reads the documents back
 * and compares them with the returned result. Dev already has its settings when a test body
 * starts, while the other environments begin without them, so both a first run and a repeated one
 * can be shown. The rule throughout is that a run adds what is missing, replaces a changed version
 * and leaves the rest alone.
 */
#include "cloud/store_provisioning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cloud/tabulon_paths.h"
#include "cloud_fixture.h"

namespace cloud_test {
namespace {

using QARVO::Server::ProvisionResult;
using QARVO::Server::ProvisionStore;
namespace TabulonPaths = QARVO::Server::TabulonPaths;

// Kept in alphabetical order, because SettingsWritten is compared with it as a whole and a
// different order would fail.
const std::vector<std::string> kAllSettings{"AESKEY", "AESVAL", "EncryptMailKey", "EncryptOIDKey", "StartDate"};

class StoreProvisioningTest : public CloudTest {
protected:
    ProvisionResult Provision(ServerType serverType, const std::string& version = "1.0.0", bool maintenance = false) {
        QARVO::Model::DB::ServerVersion release;
        release.Version = version;
        release.IsMaintenance = maintenance;
        return Await(ProvisionStore(SharedClient(), serverType, release));
    }
    // Call this only for an environment whose settings document exists, since the result of the
    // lookup is dereferenced unchecked.
    platform::Fields Settings(ServerType serverType) {
        return Stored(TabulonPaths::SettingsDocument(serverType))->fields;
    }
};

bool IsAlphanumeric(const std::string& text) {
    // The unsigned char parameter matters: isalnum is undefined for the negative values a plain
    // char can hold. Empty text passes as well, so callers check the length separately.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

TEST_P(StoreProvisioningTest, AFreshEnvironmentGetsTextsOfItsOwnACounterAndItsVersion) {
    const auto result = Provision(ServerType::Live, "2.1.0");
    EXPECT_EQ(result.SettingsWritten, kAllSettings);
    EXPECT_TRUE(result.CounterCreated);

    const auto live = Settings(ServerType::Live);
    const auto dev = Settings(ServerType::Dev);
    // Only the first entry names its type, and the bare braces after it take the same one.
    for (const auto& [name, length] :
         {std::pair{"AESKEY", 32u}, {"AESVAL", 16u}, {"EncryptOIDKey", 16u}, {"EncryptMailKey", 16u}}) {
        const std::string& text = live.at(name).AsString();
        EXPECT_EQ(text.size(), length) << name;
        EXPECT_TRUE(IsAlphanumeric(text)) << name;
        EXPECT_NE(text, dev.at(name).AsString()) << name << " was not drawn for this environment";
    }
    EXPECT_EQ(live.at("StartDate").Type(), platform::ValueType::Timestamp);
    // Compares the whole field map, so the counter must start at 0 and hold no other field.
    EXPECT_EQ(Stored(TabulonPaths::CounterUserDocument(ServerType::Live))->fields,
              (platform::Fields{{"OidAccount", int64_t{0}}}));
    const auto version = Stored(TabulonPaths::VersionDocument(ServerType::Live))->fields;
    EXPECT_EQ(version.at("ServerType").AsString(), "Live");
    EXPECT_EQ(version.at("Version").AsString(), "2.1.0");
}

TEST_P(StoreProvisioningTest, ARunOnAProvisionedEnvironmentKeepsTextsAndCounterAndReplacesTheVersion) {
    const auto before = Settings(ServerType::Dev);
    // Moves the counter off its starting value, so that a run which reset it would show 0 instead
    // of 41.
    WriteElsewhere(TabulonPaths::CounterUserDocument(ServerType::Dev), {{"OidAccount", int64_t{41}}});
    const auto result = Provision(ServerType::Dev, "1.4.0", true);
    EXPECT_TRUE(result.SettingsWritten.empty());
    EXPECT_FALSE(result.CounterCreated);
    // The comparison covers the complete document, so StartDate must be kept along with the texts.
    EXPECT_EQ(Settings(ServerType::Dev), before);
    EXPECT_EQ(Stored(TabulonPaths::CounterUserDocument(ServerType::Dev))->fields.at("OidAccount").AsInteger(), 41);
    const auto version = Stored(TabulonPaths::VersionDocument(ServerType::Dev))->fields;
    EXPECT_EQ(version.at("Version").AsString(), "1.4.0");
    EXPECT_TRUE(version.at("IsMaintenance").AsBool());
}

TEST_P(StoreProvisioningTest, OnlyTheMissingSettingsAreAdded) {
    // One of the five settings is present, which leaves four to write. Owner is no setting at all
    // and must survive the run.
    WriteElsewhere(TabulonPaths::SettingsDocument(ServerType::Alpha),
                   {{"AESKEY", "KeptKeyKeptKeyKeptKeyKeptKey1234"}, {"Owner", "ops"}});
    const auto result = Provision(ServerType::Alpha);
    EXPECT_EQ(result.SettingsWritten,
              (std::vector<std::string>{"AESVAL", "EncryptMailKey", "EncryptOIDKey", "StartDate"}));
    const auto alpha = Settings(ServerType::Alpha);
    EXPECT_EQ(alpha.at("AESKEY").AsString(), "KeptKeyKeptKeyKeptKeyKeptKey1234");
    EXPECT_EQ(alpha.at("Owner").AsString(), "ops");
    EXPECT_TRUE(alpha.contains("EncryptOIDKey"));
}

TEST_P(StoreProvisioningTest, ARunThatFindsEverythingInPlaceWritesNothing) {
    Provision(ServerType::Review, "1.2.0");
    // Counted after the first run, so only what the repeated runs commit shows in the difference.
    const int commits = Store().commits;
    const auto result = Provision(ServerType::Review, "1.2.0");
    EXPECT_TRUE(result.SettingsWritten.empty());
    EXPECT_FALSE(result.CounterCreated);
    EXPECT_EQ(Store().commits, commits);
    // A new version is written.
    Provision(ServerType::Review, "1.2.1");
    // Settings and counter are in place, so the changed version alone accounts for the one extra
    // commit.
    EXPECT_EQ(Store().commits, commits + 1);
    EXPECT_EQ(Stored(TabulonPaths::VersionDocument(ServerType::Review))->fields.at("Version").AsString(), "1.2.1");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreProvisioningTest, ::testing::ValuesIn(AllBackends()), BackendName);

}  // namespace
}  // namespace cloud_test
