/*
 * Checks the order of work inside a frame, which loop is current, how a loop quits and how
 * application events reach their listeners. Constructing a GameLoop makes it the one that
 * SceneObject::Create uses, and destroying it hands that place back to the loop before it.
 * Recorders, callbacks and routines write to one journal, so its order is the order of the frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/async/main_thread.h"
#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

TEST(GameLoop, RunsEachFrameInTheDocumentedOrder) {
    Journal journal;
    GameLoop loop;
    loop.RunFrames(1, 0);
    auto& recorder = SceneObject::Create("a").AddComponent<Recorder>(journal);
    loop.SetDrawCallback([&] { journal.push_back("draw"); });
    // Both routines run to their first yield inside the StartRoutine call, so what they write
    // afterwards belongs to the frame under test.
    recorder.StartRoutine([&]() -> FrameRoutine {
        co_yield WaitNextFrame{};
        journal.push_back("next-frame routine");
    });
    recorder.StartRoutine([&]() -> FrameRoutine {
        co_yield WaitEndOfFrame{};
        journal.push_back("end-of-frame routine");
        // Requested at the very end of the frame, the destruction is still carried out in that
        // frame, so OnDisable and OnDestroy close the journal.
        Destroy(recorder.Owner());
    });
    MainThread::Post([&] { journal.push_back("main-thread work"); });
    // Drops Awake and OnEnable, which ran when the component was added.
    journal.clear();
    // The step is counted in nanoseconds, so dividing by 1e9 gives seconds and a frame with
    // exactly one FixedUpdate.
    loop.RunFrames(1, Clock::kFixedStep.count() / 1e9);
    EXPECT_EQ(journal, (Journal{"main-thread work", "a:Start", "a:FixedUpdate", "a:Update", "next-frame routine",
                                "a:LateUpdate", "draw", "end-of-frame routine", "a:OnDisable", "a:OnDestroy"}));
}

TEST(GameLoop, TheNewestLoopIsCurrentAndNoneMeansAClearError) {
    // Holds only while no loop is alive, so a test must not leave one behind.
    EXPECT_FALSE(GameLoop::Exists());
    EXPECT_THROW(SceneObject::Create("orphan"), std::logic_error);
    GameLoop outer;
    {
        GameLoop inner;
        EXPECT_EQ(&GameLoop::Current(), &inner);
        EXPECT_EQ(&SceneObject::Create("x").Manager(), &inner.GetSceneManager());
    }
    EXPECT_EQ(&GameLoop::Current(), &outer);
}

TEST(GameLoop, QuitDuringAFrameEndsThatFrameRaisesQuitOnceAndStopsTheLoop) {
    Journal journal;
    GameLoop loop;
    int quitListened = 0;
    loop.GetEvents().AddQuitListener([&] { ++quitListened; });
    auto& recorder = SceneObject::Create("a").AddComponent<Recorder>(journal);
    recorder.react = [&](Recorder&, std::string_view hook) {
        if (hook == "Update" && loop.GetClock().FrameCount() == 3) loop.Quit();
    };
    // Quit is called in the Update of frame 3; that frame still runs its LateUpdate, then Quit is
    // raised and the remaining seven frames are not run.
    EXPECT_EQ(loop.RunFrames(10, 0), 3);
    EXPECT_EQ(journal.back(), "a:Quit");
    EXPECT_EQ(journal[journal.size() - 2], "a:LateUpdate");
    loop.Quit();
    // A loop that has quit runs no more frames, and the second Quit call does not reach the
    // listener again.
    EXPECT_EQ(loop.RunFrames(10, 0), 0);
    EXPECT_EQ(quitListened, 1);
}

TEST(GameLoop, RunOnTheRealClockStopsAtTheFrameLimitAndQuits) {
    GameLoop loop;
    bool quit = false;
    loop.GetEvents().AddQuitListener([&] { quit = true; });
    loop.SetTargetFrameRate(0);
    EXPECT_EQ(loop.Run(4), 4);
    EXPECT_EQ(loop.GetClock().FrameCount(), 4);
    EXPECT_TRUE(quit);
    EXPECT_EQ(loop.GetWindow(), nullptr);
}

TEST(GameLoop, BadFrameArgumentsAreRefused) {
    ScopedLogCapture log;
    GameLoop loop;
    EXPECT_EQ(loop.RunFrames(-1, 0.1), 0);
    // A negative length refuses the whole call: none of the three frames is run or counted.
    EXPECT_EQ(loop.RunFrames(3, -0.1), 0);
    EXPECT_EQ(loop.GetClock().FrameCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(AppEvents, PauseAndFocusReachListenersAndComponentsOnlyWhenTheyChange) {
    Journal journal;
    GameLoop loop;
    SceneObject::Create("a").AddComponent<Recorder>(journal);
    const auto pauseListener = loop.GetEvents().AddPauseListener([&](bool paused) { journal.push_back(paused ? "paused" : "resumed"); });
    loop.GetEvents().AddFocusListener([&](bool focused) { journal.push_back(focused ? "focused" : "blurred"); });
    journal.clear();
    loop.SetPaused(true);
    // Repeats the current state, so neither the listener nor the component hears of it.
    loop.SetPaused(true);
    loop.SetFocused(false);
    loop.GetEvents().RemoveListener(pauseListener);
    loop.SetPaused(false);
    // Listeners come before components. "resumed" is absent because its listener was removed,
    // while the component still gets Resume.
    EXPECT_EQ(journal, (Journal{"paused", "a:Pause", "blurred", "a:Blur", "a:Resume"}));
}

TEST(AppEvents, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    ScopedLogCapture log;
    AppEvents events;
    bool reached = false;
    // Registered before the listener that sets the flag, so the flag shows that the calls go on
    // after a throw.
    events.AddQuitListener([] { throw std::runtime_error("save failed"); });
    events.AddQuitListener([&] { reached = true; });
    events.RaiseQuit();
    EXPECT_TRUE(reached);
    EXPECT_TRUE(log.Contains("save failed"));
}

}  // namespace
