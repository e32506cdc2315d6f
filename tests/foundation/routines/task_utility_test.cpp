/*
 * Checks the bridge that lets a frame routine wait for tasks, and the joins that turn several
 * tasks into one. In the Bridge tests, Watch starts NoteWhenDone on a probe, which yields the wait
 * and stores the frame in which it was resumed. The WaitAll tests create no game loop. Where they
 * complete tasks by hand after joining them, they call MainThread::Drain before reading the joined
 * result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/task_utility.h"
#include "platform/core/log.h"
#include "platform/async/task.h"
#include "tests/foundation/routines/frame_probe.h"

namespace routines_test {
namespace {

using platform::FrameRoutine;
using platform::Task;
using platform::TaskCompletionSource;

// Yields the bridge routine and notes the frame in which it let the caller go on.
FrameRoutine NoteWhenDone(FrameRoutine wait, std::optional<int64_t>& doneFrame) {
    co_yield std::move(wait);
    // Reached after the yielded wait has ended, so an empty optional means it is still waiting.
    // The optional is held by reference and must outlive the routine.
    doneFrame = CurrentFrame();
}

class Bridge : public ::testing::Test {
protected:
    // The routine runs at once up to its first real wait, so a wait that is already over sets
    // doneFrame before this returns.
    void Watch(FrameRoutine wait) { probe.StartRoutine(NoteWhenDone(std::move(wait), doneFrame)); }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    // Members are built in declaration order, so the loop exists before the scene object is
    // created.
    FrameProbe& probe = platform::SceneObject::Create("probe").AddComponent<FrameProbe>();
    std::optional<int64_t> doneFrame;
};

TEST_F(Bridge, ATaskAlreadyCompleteCostsNoFrame) {
    loop.RunFrames(2, 0.1);
    Watch(TaskUtility::MakeEnumerator(Task<int>::FromResult(3)));
    // No frame runs between Watch and this check, so the routine must have gone on within the call
    // itself.
    EXPECT_EQ(doneFrame, 2);
}

// inLateUpdate selects the half of frame 4 in which the task completes, and doneFrame is the frame
// in which the waiting routine should notice.
struct CompletionCase {
    const char* description;
    bool inLateUpdate;
    int64_t doneFrame;
};

class CompletionFrame : public Bridge, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionFrame, DependsOnWhetherTheCheckOfThatFrameHasRun) {
    TaskCompletionSource<std::string> versionCheck;
    Watch(TaskUtility::MakeEnumerator(versionCheck.GetTask()));
    probe.frame = 4;
    (GetParam().inLateUpdate ? probe.onLateUpdate : probe.onUpdate) = [&] { versionCheck.SetResult("Success"); };

    loop.RunFrames(8, 0.1);

    EXPECT_EQ(doneFrame, GetParam().doneFrame);
}

// The bridge looks at the task once a frame, between Update and LateUpdate. A result set in Update
// is seen in the same frame 4; one set in LateUpdate has missed that look and is seen in frame 5.
INSTANTIATE_TEST_SUITE_P(Bridge, CompletionFrame,
                         ::testing::Values(CompletionCase{"before_the_check", false, 4},
                                           CompletionCase{"after_the_check", true, 5}),
                         [](const auto& info) { return std::string(info.param.description); });

TEST_F(Bridge, AFailedOrCancelledTaskEndsTheWaitWithoutRethrowing) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> cancelled;
    std::optional<int64_t> cancelledDone;
    Watch(TaskUtility::MakeEnumerator(failing.GetTask()));
    probe.StartRoutine(NoteWhenDone(TaskUtility::MakeEnumerator(cancelled.GetTask()), cancelledDone));

    // Both tasks end after their waits have begun, so the next check, in frame 1, finds them.
    failing.SetException(std::make_exception_ptr(std::runtime_error("version document unreadable")));
    cancelled.SetCanceled();
    loop.RunFrames(1, 0.1);

    EXPECT_EQ(doneFrame, 1);
    EXPECT_EQ(cancelledDone, 1);
    // The failure stays on the task, and the bridge logs no error for it. A caller who needs the
    // outcome has to look at the task after the wait.
    EXPECT_TRUE(failing.GetTask().IsFaulted());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(Bridge, WaitingForAnyEndsAtOnceWithoutTasks) {
    std::optional<int64_t> emptyDone;
    loop.RunFrames(1, 0.1);

    // An absent list and an empty one both count as nothing to wait for. Frame 1 has already run,
    // so both waits end in it without another frame.
    Watch(TaskUtility::WaitAnyEnumerator(std::nullopt));
    probe.StartRoutine(NoteWhenDone(TaskUtility::WaitAnyEnumerator(std::vector<Task<>>{}), emptyDone));

    EXPECT_EQ(doneFrame, 1);
    EXPECT_EQ(emptyDone, 1);
}

TEST_F(Bridge, WaitingForAnyEndsWhenOneTaskHasCompleted) {
    TaskCompletionSource<int> pending;
    TaskCompletionSource<> later;
    std::optional<int64_t> laterDone;
    loop.RunFrames(1, 0.1);

    // The first task stays pending for the whole test. The completed second one is enough to end
    // this wait in frame 1.
    Watch(TaskUtility::WaitAnyEnumerator(std::vector<Task<>>{pending.GetTask(), Task<>::CompletedTask()}));
    probe.StartRoutine(NoteWhenDone(TaskUtility::WaitAnyEnumerator(std::vector<Task<>>{pending.GetTask(), later.GetTask()}),
                                    laterDone));
    loop.RunFrames(2, 0.1);
    // Set between frames 3 and 4, so the check in frame 4 is the first to see it.
    later.SetResult();
    loop.RunFrames(1, 0.1);

    EXPECT_EQ(doneFrame, 1);
    EXPECT_EQ(laterDone, 4);
}

TEST(WaitAll, OverCompletedTasksIsCompleteAtOnce) {
    Task<std::tuple<int, std::string>> both = TaskUtility::WaitAll2(Task<int>::FromResult(7), Task<std::string>::FromResult("Gorix"));

    // No Drain is needed when the inputs are complete beforehand, because the join then finishes
    // inside the call.
    ASSERT_TRUE(both.IsCompletedSuccessfully());
    EXPECT_EQ(both.Result(), std::make_tuple(7, std::string("Gorix")));
}

TEST(WaitAll, FailsWithTheEarliestFailedTaskByArgumentOrder) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    TaskCompletionSource<int> third;
    auto all = TaskUtility::WaitAll3(first.GetTask(), second.GetTask(), third.GetTask());

    // The third task fails before the second, so a join that reported the first failure in time
    // would give "third". Argument order makes it "second".
    third.SetException(std::make_exception_ptr(std::runtime_error("third")));
    second.SetException(std::make_exception_ptr(std::runtime_error("second")));
    first.SetResult(1);
    platform::MainThread::Drain();

    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "the join did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second");
    }
}

TEST(WaitAll, IsCancelledWhenNoneFailedAndOneWasCancelled) {
    // The success of the other task does not outweigh the cancellation.
    auto all = TaskUtility::WaitAll2(Task<int>::Canceled(), Task<int>::FromResult(2));
    EXPECT_TRUE(all.IsCanceled());
}

TEST(WaitAll, AnAbsentTaskFailsTheResultInsteadOfThrowing) {
    Task<std::tuple<int, int>> all;
    // A default-made Task stands for an absent one. The error is stored in the returned task and
    // surfaces when Result is read, so callers handle it like other failures.
    EXPECT_NO_THROW(all = TaskUtility::WaitAll2(Task<int>::FromResult(1), Task<int>()));
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::invalid_argument);
}

TEST(WaitAll, JoinsTwelveTasksOfDifferentTypesOnceTheLastCompletes) {
    // The other eleven tasks are complete from the start, so this source alone holds the join
    // back.
    TaskCompletionSource<double> last;
    auto all = TaskUtility::WaitAll12(Task<int>::FromResult(1), Task<long>::FromResult(2), Task<short>::FromResult(3),
                                      Task<char>::FromResult('4'), Task<float>::FromResult(5), Task<bool>::FromResult(true),
                                      Task<std::string>::FromResult("7"), Task<unsigned>::FromResult(8u),
                                      Task<int>::FromResult(9), Task<int>::FromResult(10), Task<int>::FromResult(11),
                                      last.GetTask());
    EXPECT_FALSE(all.IsCompleted());

    last.SetResult(12.5);
    platform::MainThread::Drain();

    ASSERT_TRUE(all.IsCompletedSuccessfully());
    // Tuple positions follow the argument order, counted from zero: the text is the seventh
    // argument and the late double the twelfth.
    EXPECT_EQ(std::get<6>(all.Result()), "7");
    EXPECT_EQ(std::get<11>(all.Result()), 12.5);
}

}  // namespace
}  // namespace routines_test
