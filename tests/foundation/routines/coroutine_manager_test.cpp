/*
 * Runs delayed callbacks on a GameLoop with fixed frame lengths and compares the frames in which
 * they are called. The CallbackTiming cases start their wait inside the Update of a chosen frame
 * through a FrameProbe, while the Host tests start theirs between frames. The Host tests also
 * cover what ends a pending call: a destroyed host object, an owner that is gone or a callback
 * that throws. A GameLoop has to exist first, because CurrentFrame reads the clock of the current
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/coroutine_manager.h"
#include "platform/core/log.h"
#include "tests/foundation/routines/frame_probe.h"

namespace routines_test {
namespace {

using Frames = std::vector<int64_t>;
using platform::SceneObject;

// Starting in a later frame shows that waits count from their start and not from the beginning of
// the loop. Subtracting it from the recorded frames makes 0 the starting frame.
constexpr int64_t kStartFrame = 3;

enum class Wait { NextFrame, EndOfFrame, Seconds };

// seconds matters for Wait::Seconds alone. frameSeconds is real time, which the clock multiplies
// by timeScale before a timed wait sees it.
struct CallCase {
    const char* description;
    Wait wait;
    float seconds;
    int32_t count;
    float timeScale;
    double frameSeconds;
    Frames callFrames;  // relative to the frame of the start
};

class CallbackTiming : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallbackTiming, FallsInTheFramesItsWaitsEnd) {
    const CallCase& c = GetParam();
    platform::GameLoop loop;
    loop.GetClock().SetTimeScale(c.timeScale);
    FrameProbe& probe = SceneObject::Create("probe").AddComponent<FrameProbe>();
    Frames calls;
    auto action = [&calls] { calls.push_back(CurrentFrame() - kStartFrame); };
    probe.frame = kStartFrame;
    probe.onUpdate = [&] {
        if (c.wait == Wait::NextFrame) CoroutineManager::StartWaitNullAction(action, c.count);
        if (c.wait == Wait::EndOfFrame) CoroutineManager::StartWaitForEndOfFrameAction(action, c.count);
        if (c.wait == Wait::Seconds) CoroutineManager::StartWaitForSecAction(c.seconds, action, c.count);
    };

    // The latest expected call falls in frame 3 + 10 = 13, so 40 frames leave ample room for a
    // surplus call to show up.
    loop.RunFrames(40, c.frameSeconds);

    EXPECT_EQ(calls, c.callFrames);
}

// Half a second takes five frames of 0.1, and the second wait begins at the first call, hence 5
// and 10. Frames of 0.05 at double speed also advance 0.1 of scaled time and give the same frames.
// At scale zero scaled time stands still, so nothing is called.
INSTANTIATE_TEST_SUITE_P(
    Host, CallbackTiming,
    ::testing::Values(CallCase{"next_frame_once", Wait::NextFrame, 0, 1, 1, 0.1, {1}},
                      CallCase{"next_frame_three_times", Wait::NextFrame, 0, 3, 1, 0.1, {1, 2, 3}},
                      CallCase{"count_zero_calls_nothing", Wait::NextFrame, 0, 0, 1, 0.1, {}},
                      CallCase{"negative_count_calls_nothing", Wait::Seconds, 0.5f, -2, 1, 0.1, {}},
                      CallCase{"end_of_the_starting_frame", Wait::EndOfFrame, 0, 1, 1, 0.1, {0}},
                      CallCase{"end_of_frame_twice", Wait::EndOfFrame, 0, 2, 1, 0.1, {0, 1}},
                      CallCase{"half_a_second_twice", Wait::Seconds, 0.5f, 2, 1, 0.1, {5, 10}},
                      CallCase{"double_speed_halves_real_time", Wait::Seconds, 0.5f, 2, 2, 0.05, {5, 10}},
                      CallCase{"time_scale_zero_holds", Wait::Seconds, 0.5f, 2, 0, 0.1, {}}),
    [](const auto& info) { return std::string(info.param.description); });

// Records absolute frame numbers, unlike CallbackTiming. Members are destroyed in reverse order,
// so the loop goes first, while the list, the action and the log that its routines may use still
// exist. Keep the loop last.
class Host : public ::testing::Test {
protected:
    Frames calls;
    CoroutineManager::Action action = [this] { calls.push_back(CurrentFrame()); };
    platform::ScopedLogCapture log;
    platform::GameLoop loop;
};

TEST_F(Host, LivesOnAnObjectNamedAfterItsClass) {
    EXPECT_EQ(CoroutineManager::Instance().Owner().Name(), "CoroutineManager (Singleton)");
    EXPECT_TRUE(CoroutineManager::Instance().Owner().IsKeptAcrossSceneLoads());
}

TEST_F(Host, AHeldTimedWaitGoesOnWhenTimeRunsAgain) {
    loop.GetClock().SetTimeScale(0);
    loop.RunFrames(1, 0.1);
    CoroutineManager::StartWaitForSecAction(0.5f, action, 1);
    loop.RunFrames(20, 0.1);
    EXPECT_TRUE(calls.empty());

    loop.GetClock().SetTimeScale(1);
    loop.RunFrames(5, 0.1);

    // One frame passed before the start and 20 while time was held, so the five frames of 0.1 that
    // make up the half second end in frame 26.
    EXPECT_EQ(calls, Frames{26});
}

TEST_F(Host, AnEmptyCallbackStillWaitsItsCount) {
    loop.RunFrames(1, 0.25);
    // With no callback to observe, the handle shows the progress: two waits of one frame each.
    // Since 0.25 is exact in binary, rounding can't shift the end by a frame.
    platform::RoutineHandle handle = CoroutineManager::StartWaitForSecAction(0.25f, nullptr, 2);

    loop.RunFrames(1, 0.25);
    EXPECT_TRUE(loop.GetRoutines().IsRunning(handle));
    loop.RunFrames(1, 0.25);
    EXPECT_FALSE(loop.GetRoutines().IsRunning(handle));
}

TEST_F(Host, TheTextKindHandsTheSameTextToEveryCall) {
    std::vector<std::string> texts;
    CoroutineManager::StartWaitForSecAction(
        0.25f, "Booster_Attack", [&texts](const std::string& buffId) { texts.push_back(buffId); }, 3);

    // Five frames are two more than the three calls need, so a fourth call would be noticed.
    loop.RunFrames(5, 0.25);

    EXPECT_EQ(texts, (std::vector<std::string>{"Booster_Attack", "Booster_Attack", "Booster_Attack"}));
}

TEST_F(Host, LoadingAnotherSceneDoesNotCancelAPendingCall) {
    loop.GetSceneManager().RegisterScene("Battle", [](platform::SceneManager&) {});
    loop.GetSceneManager().RegisterScene("Lobby", [](platform::SceneManager&) {});
    CoroutineManager::StartWaitForSecAction(1.0f, action, 1);

    // The load comes while the one-second wait is pending. The call still falls in frame 10, so
    // the wait is not restarted either.
    loop.GetSceneManager().LoadScene("Lobby");
    loop.RunFrames(12, 0.1);

    EXPECT_EQ(calls, Frames{10});
}

TEST_F(Host, DestroyingTheHostCancelsEveryPendingCallAndTheNextUseMakesANewOne) {
    // This reference turns false once its object is destroyed, which a plain C++ reference could
    // not show.
    platform::Ref<CoroutineManager> first(CoroutineManager::Instance());
    CoroutineManager::StartWaitNullAction(action, 3);
    CoroutineManager::StartWaitForSecAction(0.2f, action, 1);

    // Both calls are still pending here, as no frame has run since they were started.
    platform::Destroy(first->Owner());
    loop.RunFrames(5, 0.1);

    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(first);
    // Calling Instance() is what creates the new host. The count of one root object below shows
    // that the old one did not stay beside it.
    EXPECT_NE(&CoroutineManager::Instance(), nullptr);
    EXPECT_EQ(loop.GetSceneManager().RootObjects().size(), 1u);
}

TEST_F(Host, ACallbackWhoseOwnerIsGoneIsSkippedAndLiveOwnersKeepTheirTiming) {
    loop.RunFrames(1, 0.1);
    auto& closedPopup = SceneObject::Create("RankUpPopup");
    auto leftBattle = std::make_shared<int>(1);
    auto& lobby = SceneObject::Create("LobbyMain");
    auto liveBattle = std::make_shared<int>(2);
    Frames skipped;
    auto skip = [&skipped] { skipped.push_back(CurrentFrame()); };
    // An owner can be a scene object or a shared pointer, and both kinds appear once with a lost
    // owner and once with a live one.
    CoroutineManager::StartWaitForSecAction(0.5f, skip, 1, closedPopup);
    CoroutineManager::StartWaitNullAction(skip, 3, leftBattle);
    CoroutineManager::StartWaitForSecAction(0.5f, action, 1, lobby);
    CoroutineManager::StartWaitNullAction(action, 1, liveBattle);

    platform::Destroy(closedPopup);
    // The callback is skipped only if the start call did not keep a shared pointer of its own,
    // since this was the test's last one.
    leftBattle.reset();
    loop.RunFrames(10, 0.1);

    EXPECT_TRUE(skipped.empty());
    // Started after frame 1, the next-frame call falls in frame 2 and the half-second call in
    // frame 1 + 5 = 6.
    EXPECT_EQ(calls, (Frames{2, 6}));
}

TEST_F(Host, ACallbackThatThrowsEndsOnlyItsOwnRoutine) {
    int failing = 0;
    CoroutineManager::StartWaitNullAction(
        [&failing] {
            // Counted before the throw, so a repeated attempt would be seen. The expected value is
            // 1 although three calls were asked for.
            ++failing;
            throw std::runtime_error("summon target gone");
        },
        3);
    CoroutineManager::StartWaitNullAction(action, 3);

    loop.RunFrames(4, 0.1);

    EXPECT_EQ(failing, 1);
    EXPECT_EQ(calls, (Frames{1, 2, 3}));
    EXPECT_TRUE(log.Contains("summon target gone"));
}

}  // namespace
}  // namespace routines_test
