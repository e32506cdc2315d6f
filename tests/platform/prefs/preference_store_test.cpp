/*
 * Runs a preference store against real files in a temporary folder and judges it from outside:
 * through a second store opened on the same path, through permissions and inodes, and through
 * captured log entries. Stores on one path share nothing but the file, so what the second one sees
 * must have been written by the first. Where the folder cannot be made, the tests turn to the
 * value in memory and to the count of logged errors.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"
#include "support/temporary_folder.h"

namespace {

using test_support::TemporaryFolder;

// The mask drops everything but the permission bits, so the result can be compared for equality
// with a plain set of flags.
std::filesystem::perms PermissionsOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

TEST(PreferenceStore, ChangesReachTheFileAtOnceAndSurviveAReopen) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "nested" / "prefs.json";
    {
        // The store opens on a folder that does not exist yet, so the first write has to make
        // "nested" as well as the file.
        platform::PreferenceStore store(file);
        store.SetString("TargetFrame", "thirty");
        store.SetString("User:AuthId", "");
        store.SetString("Gone", "x");
        store.DeleteKey("Gone");
    }
    platform::PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("TargetFrame"), "thirty");
    EXPECT_TRUE(reopened.HasKey("User:AuthId"));
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_EQ(reopened.GetString("Missing"), "");
}

TEST(PreferenceStore, FileAndFolderAreTheOwnersOnly) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "made" / "prefs.json";
    platform::PreferenceStore store(file);
    store.SetString("Key", "value");
    EXPECT_EQ(PermissionsOf(file), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(PermissionsOf(file.parent_path()), std::filesystem::perms::owner_all);
    std::vector<std::string> leftovers;
    // Listing the whole folder, not just looking for prefs.json, also catches a helper file that a
    // write forgot to remove.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) leftovers.push_back(entry.path().filename());
    EXPECT_EQ(leftovers, std::vector<std::string>{"prefs.json"}) << "no temporary file is left behind";
}

TEST(PreferenceStore, DeleteAllEmptiesTheFile) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.json";
    platform::PreferenceStore store(file);
    store.SetString("A", "1");
    store.DeleteAll();
    // A new store reads the file again, so this fails if only the first store's memory was
    // emptied.
    EXPECT_FALSE(platform::PreferenceStore(file).HasKey("A"));
}

TEST(PreferenceStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Three kinds of damage: text that does not parse, valid JSON that is an array, and an object
    // whose value is a number where a string is needed.
    for (const std::string damaged : {"{not json", "[\"a\", \"b\"]", "{\"TargetFrame\": 30}"}) {
        TemporaryFolder folder;
        const auto file = folder.Path() / "prefs.json";
        std::ofstream(file) << damaged;
        // The capture must begin before the store is built, since the warning comes while the file
        // is being loaded.
        platform::ScopedLogCapture log;
        platform::PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("TargetFrame")) << damaged;
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u) << damaged;
        // The damaged text must survive byte for byte beside the original name, as
        // prefs.json.corrupt. If that file is absent, the stream yields nothing and the comparison
        // fails.
        std::ifstream aside(file.string() + ".corrupt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    }
}

TEST(PreferenceStore, AFailedWriteKeepsTheValueAndIsReported) {
    TemporaryFolder folder;
    // An ordinary file takes the name the store needs for its folder, so each write fails,
    // whatever rights the test runs with.
    const auto blocked = folder.Path() / "not-a-folder";
    std::ofstream(blocked) << "a file where the store's folder should be";
    platform::PreferenceStore store(blocked / "prefs.json");
    platform::ScopedLogCapture log;
    store.SetString("Key", "kept");
    EXPECT_EQ(store.GetString("Key"), "kept");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    // The caller of Save learns of the failure from the result, while SetString reports it through
    // the log.
    EXPECT_FALSE(store.Save());
}

// Gives 0 when the file cannot be examined.
ino_t InodeOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A write puts a new file in the place of the old one, which exists until then: the file keeps its inode only
// when it is not written.
TEST(PreferenceStore, SettingTheValueAKeyHoldsLeavesTheFileAlone) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.json";
    platform::PreferenceStore store(file);
    store.SetString("Editor:Language", "Korean");
    const ino_t written = InodeOf(file);
    // This temporary store has only what it loaded from the file, so it must compare the new value
    // with the loaded one to know that no write is needed.
    platform::PreferenceStore(file).SetString("Editor:Language", "Korean");
    EXPECT_EQ(InodeOf(file), written) << "a store that read the file";
    store.SetString("Editor:Language", "Korean");
    EXPECT_EQ(InodeOf(file), written) << "the store that wrote it";
    store.SetString("Editor:Language", "English");
    // The counterpart of the two checks above: a real change does alter the inode, which shows
    // that an equal inode means no write.
    EXPECT_NE(InodeOf(file), written);
    EXPECT_EQ(platform::PreferenceStore(file).GetString("Editor:Language"), "English");
}

TEST(PreferenceStore, AValueThatFailedToReachTheFileIsWrittenWhenSetAgain) {
    TemporaryFolder folder;
    const auto blocked = folder.Path() / "not-a-folder";
    std::ofstream(blocked) << "a file where the store's folder should be";
    platform::PreferenceStore store(blocked / "prefs.json");
    platform::ScopedLogCapture log;
    store.SetString("Key", "kept");
    store.SetString("Key", "kept");
    // After the first call memory already holds "kept". Comparing the new value with memory alone
    // would skip the second write and leave the count at 1, so a failed write has to be
    // remembered.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

}  // namespace
