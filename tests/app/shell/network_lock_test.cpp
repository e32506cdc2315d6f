/*
 * Tests the network lock and the lock screen's clock text. The lock is one shared instance driven
 * through static calls, while its disconnected notice depends on frames run by the game loop and
 * on the reachability the tests set. The notice comes after three unbroken seconds offline, and a
 * new Show hides it.
 */
#include <gtest/gtest.h>

#include "platform/online/network_reachability.h"
#include "platform/scene/game_loop.h"
#include "ui/lock_screen.h"
#include "ui/network_lock.h"
#include "ui/ui_component_types.h"

namespace {

using platform::online::NetworkReachability;

class NetworkLockTest : public testing::Test {
protected:
    NetworkLockTest() { UI::RegisterComponentTypes(); }
    // Reachability is process-wide, so it is put back for the tests that run later.
    ~NetworkLockTest() override { platform::online::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork); }

    // Frames of 0.1 s.
    void Run(double seconds) { loop_.RunFrames(static_cast<int64_t>(seconds * 10 + 0.5), 0.1); }

    platform::GameLoop loop_;
};

TEST_F(NetworkLockTest, ShowAndCloseDoNotCountAndCloseAloneMakesAHiddenLock) {
    NetworkLock::Close();
    ASSERT_NE(NetworkLock::Instance(), nullptr);
    EXPECT_FALSE(NetworkLock::IsShown());
    NetworkLock::Show();
    NetworkLock::Show();
    EXPECT_TRUE(NetworkLock::IsShown());
    // One Close undoes both Show calls, which a counting lock would not do.
    NetworkLock::Close();
    EXPECT_FALSE(NetworkLock::IsShown());
}

TEST_F(NetworkLockTest, TheDisconnectedNoticeAppearsAfterThreeSecondsWithoutTheNetwork) {
    NetworkLock::Show();
    platform::online::SetInternetReachability(NetworkReachability::NotReachable);
    // 29 frames of 0.1 s, just short of the three seconds.
    Run(2.9);
    EXPECT_FALSE(NetworkLock::Instance()->IsDisconnectedNoticeShown());
    platform::online::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // A single reachable frame is enough to restart the count; otherwise the next 2.9 s would
    // bring the total to 5.8 s offline.
    Run(0.1);
    platform::online::SetInternetReachability(NetworkReachability::NotReachable);
    Run(2.9);
    EXPECT_FALSE(NetworkLock::Instance()->IsDisconnectedNoticeShown()) << "reachability started the count again";
    // Brings this stretch to 3.1 s, safely past the limit despite the rounding of summed 0.1 s
    // steps.
    Run(0.2);
    EXPECT_TRUE(NetworkLock::Instance()->IsDisconnectedNoticeShown());
    NetworkLock::Show();
    EXPECT_FALSE(NetworkLock::Instance()->IsDisconnectedNoticeShown()) << "showing again hides the notice";
}

TEST(LockScreenClock, ShowsTwoDigitHoursAndMinutes) {
    EXPECT_EQ(LockScreen::ClockText(platform::DateTime(2026, 3, 1, 7, 5, 0)), "07 : 05");
    EXPECT_EQ(LockScreen::ClockText(platform::DateTime(2026, 3, 1, 23, 59, 0)), "23 : 59");
}

}  // namespace
