/*
 * Builds small profile folders from a table of file contents and checks the one-line complaint
 * that ProfileFilesDisagreement gives about them. Each case goes through a new temporary folder
 * and new settings, so no file or setting carries over. A case either expects no complaint or
 * lists the texts that the complaint must hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile/profile_files_check.h"
#include "support/temporary_folder.h"

namespace {

constexpr const char* kIdentity = "0123456789abcdef0123456789abcdef\n";
constexpr const char* kAccountPrefs = R"({"User:OidAccount": "AAEAAAD/////"})";
constexpr const char* kLanguagePrefs = R"({"Editor:Language": "AAEAAAD/////"})";

// An optional without a value means the file is not created, which differs from a file that exists
// with 0 bytes.
struct Case {
    const char* name;
    std::optional<std::string> deviceId, prefs, store;
    bool serverStore;
    // Texts the line must hold; none when the folder can be used.
    std::vector<std::string> named;
};

TEST(ProfileFilesCheck, FoldersWhoseFilesDisagreeAreNamedWithTheirFiles) {
    const std::string emptyStore;
    // The filler is no real database, yet the check accepts it as a store, so a case needs only a
    // file that is not empty.
    const std::string someStore(4096, 'x');
    // Neighbouring cases differ in one decisive fact. An empty store passes beside language
    // preferences alone, but is named once a device-id exists. The same three files that are named
    // as a cut store pass when a server store is configured.
    const std::vector<Case> cases{
        {"a fresh folder", {}, {}, {}, false, {}},
        {"a folder in use", kIdentity, kAccountPrefs, someStore, false, {}},
        {"a store being made at a first start", {}, kLanguagePrefs, emptyStore, false, {}},
        {"a damaged device-id", "not an id\n", kAccountPrefs, someStore, false,
         {"device-id holds no device identity", "prefs.json names an account", "qarvo.db holds a store"}},
        {"a damaged device-id alone", "", {}, {}, false, {"device-id holds no device identity"}},
        {"a lost device-id", {}, kAccountPrefs, someStore, false, {"device-id is missing", "prefs.json names an account"}},
        {"a store cut to 0 bytes", kIdentity, kAccountPrefs, emptyStore, false,
         {"qarvo.db is empty (0 bytes)", "device-id names this device", "prefs.json names an account"}},
        {"a store cut to 0 bytes, no preferences", kIdentity, {}, emptyStore, false, {"qarvo.db is empty (0 bytes)"}},
        {"an embedded file beside a server store is not read", kIdentity, kAccountPrefs, emptyStore, true, {}},
        {"unreadable preferences name nothing", {}, "{not json", {}, false, {}},
    };
    for (const Case& c : cases) {
        test_support::TemporaryFolder home;
        // Tests whether the optional has a value, not whether its text is empty, so an empty text
        // still makes a file.
        if (c.deviceId) home.Write("device-id", *c.deviceId);
        if (c.prefs) home.Write("prefs.json", *c.prefs);
        if (c.store) home.Write("qarvo.db", *c.store);
        platform::GameSettings settings;
        settings.userDataFolder = home.Path();
        if (c.serverStore) settings.docdbConnection = "postgresql://localhost/qarvo";
        const std::optional<std::string> line = platform::ProfileFilesDisagreement(settings);
        if (c.named.empty()) {
            EXPECT_FALSE(line.has_value()) << c.name << ": " << line.value_or("");
            continue;
        }
        // An assertion that ends the test is needed here, because the checks below dereference the
        // line.
        ASSERT_TRUE(line.has_value()) << c.name;
        EXPECT_EQ(line->find('\n'), std::string::npos) << c.name;
        // The message must hold the folder's path, so that a reader knows which profile is meant.
        EXPECT_NE(line->find(home.Path().string()), std::string::npos) << c.name << ": " << *line;
        for (const std::string& text : c.named) EXPECT_NE(line->find(text), std::string::npos) << c.name << ": " << *line;
    }
}

}  // namespace
