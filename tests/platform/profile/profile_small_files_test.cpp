/*
 * Checks the small files kept in a profile folder: the helper that creates a file once, the device
 * identity and the analytics log. The fixture points the settings at a temporary home, so the code
 * under test finds its files there by itself. The tests then compare contents and permissions on
 * disk with what the calls returned.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/online/analytics_platform.h"
#include "platform/online/device_identity.h"
#include "platform/prefs/atomic_file.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace {

using test_support::TemporaryFolder;

std::filesystem::perms PermissionsOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Returns the line without its newline, so "first\n" in a file compares equal to "first".
std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::ifstream in(file);
    std::getline(in, line);
    return line;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no set order, so the names are sorted to make the comparison stable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CreateFileAtomicallyIfMissing, MakesAnOwnerOnlyFileOnceAndNeverReplacesOne) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "made" / "small";
    EXPECT_TRUE(platform::CreateFileAtomicallyIfMissing(file, "first\n"));
    // The false result and the unchanged first line belong together: the call must both report
    // that the file existed and leave its contents alone.
    EXPECT_FALSE(platform::CreateFileAtomicallyIfMissing(file, "second\n"));
    EXPECT_EQ(FirstLine(file), "first");
    EXPECT_EQ(PermissionsOf(file), kOwnerOnly);
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector<std::string>{"small"}) << "no temporary file is left behind";
}

// GoogleTest builds a new fixture for each test, so every test begins with an empty home and has
// to create the files it needs.
class ProfileFileTest : public testing::Test {
protected:
    TemporaryFolder home_;
    // Must stay declared after home_. Members are built in order and destroyed in reverse, so the
    // folder that the lambda reads exists before the settings and outlives them.
    test_support::ScopedSettings settings_{[this](platform::GameSettings& settings) { settings.userDataFolder = home_.Path(); }};
    std::filesystem::path File() const { return home_.Path() / "device-id"; }
};

TEST_F(ProfileFileTest, TheDeviceIdentityIsMadeOnceOwnerOnlyAndKept) {
    const std::string made = platform::online::DeviceUniqueIdentifier();
    EXPECT_TRUE(platform::online::IsDeviceIdentifier(made));
    // The returned identity must be what is stored, or a later run would read a different one.
    EXPECT_EQ(FirstLine(File()), made);
    EXPECT_EQ(PermissionsOf(File()), kOwnerOnly);
    EXPECT_EQ(platform::online::DeviceUniqueIdentifier(), made);
}

TEST_F(ProfileFileTest, ADeviceIdentityOthersCouldReadIsMadeOwnerOnly) {
    home_.Write("device-id", "0123456789abcdef0123456789abcdef\n");
    ::chmod(File().c_str(), 0644);
    // The file was just opened to group and others with mode 0644. Its identity is valid and must
    // be kept; only the permissions are to be tightened.
    EXPECT_EQ(platform::online::DeviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(PermissionsOf(File()), kOwnerOnly);
}

TEST_F(ProfileFileTest, ADamagedDeviceIdentityIsKeptAsideNotLost) {
    // Holds 21 hex digits, where the valid identity in the test above has 32.
    home_.Write("device-id", "0123456789abcdef01234\n");
    const std::string made = platform::online::DeviceUniqueIdentifier();
    EXPECT_TRUE(platform::online::IsDeviceIdentifier(made));
    // The damaged text moves to a file of its own, and device-id then holds the new identity.
    EXPECT_EQ(FirstLine(home_.Path() / "device-id.damaged"), "0123456789abcdef01234");
    EXPECT_EQ(FirstLine(File()), made);
}

TEST_F(ProfileFileTest, TheAnalyticsLogIsOwnerOnlyAlsoWhenAnEarlierRunLeftItOpenToOthers) {
    const auto log = platform::online::AnalyticsPlatform::LogFile();
    platform::online::AnalyticsPlatform::LogEvent("First");
    EXPECT_EQ(PermissionsOf(log), kOwnerOnly);
    ::chmod(log.c_str(), 0644);
    // The log exists by now with mode 0644, so setting permissions only when the file is created
    // would not be enough.
    platform::online::AnalyticsPlatform::LogEvent("Second");
    EXPECT_EQ(PermissionsOf(log), kOwnerOnly);
    std::ifstream in(log);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    // One line for each event: the second call must append, and tightening the permissions must
    // not cost the first line.
    EXPECT_EQ(lines, 2);
}

}  // namespace
