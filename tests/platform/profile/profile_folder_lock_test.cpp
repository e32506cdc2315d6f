/*
 * Checks that a profile folder has one holder at a time, first within one process and then between
 * two. The second test starts this test program again as a child, lets it take the lock, kills it
 * without any chance to clean up, and takes the lock itself. An environment variable tells the
 * child its role and folder, and a marker file tells the parent that the lock is held.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/profile/profile_folder_error.h"
#include "platform/profile/profile_folder_lock.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"
#include "support/wait_until.h"

namespace {

using platform::ProfileFolderError;
using platform::ProfileFolderLock;

constexpr const char* kChildFolder = "QARVO_TEST_LOCK_HOLDER_FOLDER";

TEST(ProfileFolderLock, OneHolderAtATimeAndTheNextOnceItIsLetGo) {
    test_support::TemporaryFolder home;
    const auto folder = home.Path() / "profile";
    // Nothing has made the folder yet, so Take has to create it; its permissions are checked at
    // the end.
    auto first = ProfileFolderLock::Take(folder);
    try {
        ProfileFolderLock::Take(folder);
        FAIL() << "a second holder was let in";
    } catch (const ProfileFolderError& error) {
        EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
    }
    // Destroying the returned object is what lets go of the lock; there is no separate release
    // call.
    first.reset();
    EXPECT_NE(ProfileFolderLock::Take(folder), nullptr);
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

// The child takes the lock, says so with a marker file, and waits to be killed.
TEST(ProfileFolderLock, AKilledHolderLeavesNoStaleLock) {
    if (const char* childFolder = std::getenv(kChildFolder)) {
        auto held = ProfileFolderLock::Take(childFolder);
        // Written only after Take has returned, so the marker's presence proves that the lock is
        // held.
        std::ofstream(std::filesystem::path(childFolder) / "held") << "held";
        while (true) ::pause();
    }
    test_support::TemporaryFolder home;
    const pid_t child = test_support::SpawnTestChild(kChildFolder, home.Path().string());
    ASSERT_GT(child, 0);
    const auto start = std::chrono::steady_clock::now();
    while (!std::filesystem::exists(home.Path() / "held") && std::chrono::steady_clock::now() - start < test_support::kWaitCap) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const bool held = std::filesystem::exists(home.Path() / "held");
    if (held) {
        // A failed expectation does not end the test, so the child is still killed.
        EXPECT_THROW(ProfileFolderLock::Take(home.Path()), ProfileFolderError) << "the child holds the folder";
    }
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end keeps the last Take from racing with a process that is still
    // dying.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Asserted only after the kill and the wait, so that a timeout leaves no child running.
    ASSERT_TRUE(held) << "gave up waiting for the child to hold the folder";
    EXPECT_NE(ProfileFolderLock::Take(home.Path()), nullptr) << "the killed holder's lock is gone";
}

}  // namespace
