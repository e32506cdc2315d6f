/*
 * Checks how frame routines start, nest, fail and stop. A routine is a coroutine hosted by a
 * component: the starting call runs it to its first wait, and the loop resumes it in later frames.
 * The helper coroutines write to a journal, several of them with the frame number, so an expected
 * list shows both the order of the steps and the frame of each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"
#include "support/frames.h"

using namespace platform;
using namespace scene_test;

namespace {


// Notes a step for every frame it runs, and "dropped" when its frame is destroyed.
FrameRoutine CountFrames(Journal& journal, std::string label) {
    // As a local of the coroutine it lives across the yields, so its destructor runs even when a
    // suspended routine is dropped in the middle of the endless loop below.
    struct DropNotice {
        Journal& journal;
        std::string label;
        ~DropNotice() { journal.push_back(label + " dropped"); }
    } notice{journal, label};
    for (int64_t frame = GameLoop::Current().GetClock().FrameCount();; frame = GameLoop::Current().GetClock().FrameCount()) {
        journal.push_back(label + "@" + std::to_string(frame));
        co_yield WaitNextFrame{};
    }
}

// The co_return makes this a coroutine though it never waits, so it ends in its first step.
FrameRoutine Note(Journal& journal, std::string what) {
    journal.push_back(what + "@" + std::to_string(GameLoop::Current().GetClock().FrameCount()));
    co_return;
}

// Only the WaitNextFrame takes a frame; the nested notes end within the step that yields them.
FrameRoutine Inner(Journal& journal) {
    co_yield Note(journal, "inner begins");
    co_yield WaitNextFrame{};
    co_yield Note(journal, "inner ends");
}

FrameRoutine Outer(Journal& journal) {
    co_yield Note(journal, "outer begins");
    co_yield Inner(journal);
    co_yield Note(journal, "outer goes on");
    // An empty routine counts as already ended and takes no frame, so the notes on either side of
    // it fall in the same one.
    co_yield FrameRoutine();
    co_yield Note(journal, "outer ends");
}

// The wait moves the throw out of the starting call and into a later frame.
FrameRoutine FailAfterAFrame(std::string message) {
    co_yield WaitNextFrame{};
    throw std::runtime_error(message);
}

FrameRoutine CatchNestedFailure(Journal& journal) {
    try {
        co_yield FailAfterAFrame("inner broke");
    } catch (const std::runtime_error& error) {
        journal.push_back(std::string("caught ") + error.what());
    }
    // Placed after the handler because C++ does not allow a co_yield inside a catch block.
    co_yield WaitNextFrame{};
    journal.push_back("went on");
}

class RoutineControl : public testing::Test {
protected:
    // Declared before the loop, and so destroyed after it: routines still running when the loop
    // goes write their "dropped" notes here.
    Journal journal;
    ScopedLogCapture log;
    GameLoop loop;
    // Must follow the loop, since creating an object needs a current one.
    Plain& host = SceneObject::Create("host").AddComponent<Plain>();
};

TEST_F(RoutineControl, FirstStepRunsInsideTheStartCall) {
    loop.RunFrames(2, kFrame);
    host.StartRoutine(CountFrames(journal, "r"));
    // No frame has run since the start, so the note can only come from the call itself.
    EXPECT_EQ(journal, (Journal{"r@2"}));
}

TEST_F(RoutineControl, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    loop.RunFrames(1, kFrame);
    host.StartRoutine(Outer(journal));
    loop.RunFrames(2, kFrame);
    // Started in frame 1, the routine goes down into the inner one and waits there; frame 2 ends
    // the inner one and runs the outer one to its end in a single step.
    EXPECT_EQ(journal, (Journal{"outer begins@1", "inner begins@1", "inner ends@2", "outer goes on@2", "outer ends@2"}));
}

TEST_F(RoutineControl, NestedFailureIsRethrownAtTheYield) {
    host.StartRoutine(CatchNestedFailure(journal));
    loop.RunFrames(3, kFrame);
    EXPECT_EQ(journal, (Journal{"caught inner broke", "went on"}));
    // The outer routine caught the exception, so it never reaches the loop to be logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RoutineControl, ThrowingRoutineIsLoggedAndEndsAlone) {
    const RoutineHandle failing = host.StartRoutine(FailAfterAFrame("bad wave data"));
    host.StartRoutine(CountFrames(journal, "other"));
    loop.RunFrames(3, kFrame);
    EXPECT_TRUE(log.Contains("Frame routine on 'host' failed: bad wave data"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(loop.GetRoutines().IsRunning(failing));
    // The start comes before any frame, hence the note at 0; the other routine's failure costs
    // this one no step.
    EXPECT_EQ(journal, (Journal{"other@0", "other@1", "other@2", "other@3"}));
}

TEST_F(RoutineControl, RoutinesEndWithoutFurtherStepsWhenTheHostIsDestroyed) {
    host.StartRoutine(CountFrames(journal, "r"));
    loop.RunFrames(1, kFrame);
    Destroy(host.Owner());
    loop.RunFrames(2, kFrame);
    // The destruction is carried out before routines are resumed in frame 2, so there is no r@2.
    EXPECT_EQ(journal, (Journal{"r@0", "r@1", "r dropped"}));
    EXPECT_EQ(loop.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineControl, DeactivatingTheHostObjectEndsItsRoutinesButDisablingTheComponentDoesNot) {
    Plain& other = SceneObject::Create("other").AddComponent<Plain>();
    host.StartRoutine(CountFrames(journal, "deactivated"));
    other.StartRoutine(CountFrames(journal, "disabled"));
    host.Owner().SetActive(false);
    other.SetEnabled(false);
    loop.RunFrames(1, kFrame);
    EXPECT_EQ(journal, (Journal{"deactivated@0", "disabled@0", "deactivated dropped", "disabled@1"}));
}

TEST_F(RoutineControl, StartingOnAnInactiveObjectIsRefused) {
    host.Owner().SetActive(false);
    const RoutineHandle handle = host.StartRoutine(CountFrames(journal, "r"));
    EXPECT_FALSE(handle);
    // The body is never entered, so the notice inside it is not made either and no "dropped"
    // appears.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("its object is inactive"));
}

TEST_F(RoutineControl, StopByHandleEndsOnlyThatRoutineOfThatHost) {
    Plain& stranger = SceneObject::Create("stranger").AddComponent<Plain>();
    const RoutineHandle first = host.StartRoutine(CountFrames(journal, "first"));
    host.StartRoutine(CountFrames(journal, "second"));
    // The handle belongs to another host, so this does nothing and first@1 still follows.
    stranger.StopRoutine(first);
    loop.RunFrames(1, kFrame);
    host.StopRoutine(first);
    loop.RunFrames(1, kFrame);
    EXPECT_EQ(journal, (Journal{"first@0", "second@0", "first@1", "second@1", "first dropped", "second@2"}));
}

TEST_F(RoutineControl, ARoutineCanStopItsOwnHostsRoutinesWhileItRuns) {
    host.StartRoutine([this]() -> FrameRoutine {
        co_yield WaitNextFrame{};
        journal.push_back("stopping");
        // The running step goes on to its next yield and is not resumed after that. The sibling is
        // dropped before its turn in this frame, so it has no second note.
        host.StopAllRoutines();
        co_yield WaitNextFrame{};
        journal.push_back("never");
    });
    host.StartRoutine(CountFrames(journal, "sibling"));
    loop.RunFrames(3, kFrame);
    EXPECT_EQ(journal, (Journal{"sibling@0", "stopping", "sibling dropped"}));
    EXPECT_EQ(loop.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineControl, AStartedLambdaKeepsItsCapturesUntilItEnds) {
    auto label = std::make_unique<std::string>("kept");
    // A coroutine lambda reaches its captures through the lambda object, here a temporary.
    // StartRoutine has to keep that object alive until the routine ends, or the copy would be gone
    // in the next frame.
    host.StartRoutine([&journal = journal, copy = *label]() -> FrameRoutine {
        co_yield WaitNextFrame{};
        journal.push_back(copy);
    });
    label.reset();
    loop.RunFrames(1, kFrame);
    EXPECT_EQ(journal, (Journal{"kept"}));
}

TEST_F(RoutineControl, RoutineEndedWithinTheStartCallGivesTheEmptyHandle) {
    // Both routines are over before the call returns, leaving nothing to stop, so the handle tests
    // as false.
    EXPECT_FALSE(host.StartRoutine(Note(journal, "once")));
    EXPECT_FALSE(host.StartRoutine(FrameRoutine()));
    EXPECT_EQ(loop.GetRoutines().RunningCount(), 0u);
}

}  // namespace
