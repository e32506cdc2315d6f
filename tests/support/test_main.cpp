/*
 * Starts a test program with default game settings in place before any test runs: content from the
 * checkout, user data in a temporary folder.
 */
#include <gtest/gtest.h>

#include "support/temporary_folder.h"
#include "support/test_settings.h"

namespace test_support {

const std::string& SourceDirText() {
    static const std::string folder = QARVO_CHECKOUT_DIR;
    return folder;
}

platform::GameSettings DefaultTestSettings() {
    // Static, so the folder outlasts the returned settings and is removed when the process exits
    // normally.
    static const TemporaryFolder home;
    platform::GameSettings settings;
    settings.contentRoot = std::filesystem::path(QARVO_SOURCE_DIR) / "content";
    settings.userDataFolder = home.Path();
    return settings;
}

}  // namespace test_support

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::InstallGameSettings(test_support::DefaultTestSettings());
    return RUN_ALL_TESTS();
}
