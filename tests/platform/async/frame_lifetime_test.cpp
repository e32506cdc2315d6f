/*
 * Checks when coroutine frames are destroyed, using a probe among their locals that sets a flag.
 * The cases cover a frame that finishes, one whose handles are dropped while it waits, and one
 * whose awaited source goes away without an outcome. Abandoning a source frees the waiting task
 * coroutines and cancels their tasks, but a frame owned by another coroutine type is left to its
 * owner.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/async/task.h"
#include "test_support.h"

using namespace platform;
using platform::testing::DrainAll;

namespace {

// Marks when a coroutine's locals are destroyed, that is when its frame goes.
struct FrameProbe {
    bool* destroyed;
    ~FrameProbe() { *destroyed = true; }
};

Task<int> AddOneLater(Task<int> input, bool* frameDestroyed) {
    FrameProbe probe{frameDestroyed};
    // co_await binds tighter than +, so one is added to the awaited value.
    co_return co_await std::move(input) + 1;
}

// Awaits a request that only `request` holds, so resetting it abandons the wait.
Task<int> AddOneToReply(std::optional<TaskCompletionSource<int>>& request, bool* frameDestroyed) {
    FrameProbe probe{frameDestroyed};
    // Runs before the first suspension, so the caller finds `request` filled as soon as the call
    // returns.
    request.emplace();
    co_return co_await request->GetTask() + 1;
}

class FrameLifetime : public ::testing::Test {
protected:
    void SetUp() override { MainThread::BindToCurrentThread(); }
    // Runs what is still queued, so that no continuation is left over for the next test.
    void TearDown() override { DrainAll(); }
};

TEST_F(FrameLifetime, DroppingEveryHandleWhileSuspendedIsSafe) {
    bool frameDestroyed = false;
    int observed = 0;
    TaskCompletionSource<int> source;
    auto observer = [&](Task<int> inner) -> Task<> { observed = co_await inner; };
    // The returned task is discarded and the inner one is moved into the observer, so the test
    // keeps nothing but the source. The chain must still finish: 1 from the source, plus 1, gives
    // 2.
    observer(AddOneLater(source.GetTask(), &frameDestroyed));

    source.SetResult(1);
    DrainAll();
    EXPECT_EQ(observed, 2);
    EXPECT_TRUE(frameDestroyed);
}

TEST_F(FrameLifetime, FinishedFrameIsFreedAtOnce) {
    bool frameDestroyed = false;
    // The input is already complete, so the coroutine runs to its end within this call. The result
    // 5 outlives the frame because the task keeps it elsewhere.
    Task<int> task = AddOneLater(Task<int>::FromResult(4), &frameDestroyed);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(FrameLifetime, AbandonedWaitFreesTheFrameAndCancelsItsTask) {
    bool frameDestroyed = false;
    std::optional<TaskCompletionSource<int>> request;
    Task<int> task = AddOneToReply(request, &frameDestroyed);
    // Destroys the one source that could have completed the wait, without giving it an outcome.
    request.reset();
    DrainAll();
    EXPECT_TRUE(frameDestroyed);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(FrameLifetime, AbandonedChainIsFreedWholeAndItsAwaitersAreCancelled) {
    bool innerDestroyed = false;
    bool outerDestroyed = false;
    bool canceledSeen = false;
    auto watcher = [&](Task<int> outer) -> Task<> {
        try {
            co_await outer;
        } catch (const TaskCanceledError&) {
            canceledSeen = true;
        }
    };
    std::optional<TaskCompletionSource<int>> request;
    // The watcher waits for the outer coroutine, which waits for the inner one, which waits for
    // the request. Dropping the request has to travel up the chain: both probed frames go, and the
    // watcher sees a TaskCanceledError.
    watcher(AddOneLater(AddOneToReply(request, &innerDestroyed), &outerDestroyed));
    request.reset();
    DrainAll();
    EXPECT_TRUE(innerDestroyed);
    EXPECT_TRUE(outerDestroyed);
    EXPECT_TRUE(canceledSeen);
}

// A coroutine type whose handle owns its frame, standing in for other coroutine kinds that await tasks.
struct OwnedCoroutine {
    struct promise_type {
        OwnedCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Keeps the frame in place after the body ends, so it lasts until someone calls destroy on
        // the handle.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    // Nothing here destroys the frame automatically; the holder must do so exactly once.
    std::coroutine_handle<promise_type> frame;
};

OwnedCoroutine AwaitInOwnedCoroutine(Task<int> input, bool* frameDestroyed) {
    FrameProbe probe{frameDestroyed};
    co_await std::move(input);
}

TEST_F(FrameLifetime, AbandonedWaitLeavesAFrameOwnedElsewhereToItsOwner) {
    bool frameDestroyed = false;
    std::optional<OwnedCoroutine> owned;
    {
        // Goes out of scope at the end of this block, which abandons the wait while `owned` still
        // holds the frame.
        TaskCompletionSource<int> neverCompleted;
        owned = AwaitInOwnedCoroutine(neverCompleted.GetTask(), &frameDestroyed);
    }
    DrainAll();
    EXPECT_FALSE(frameDestroyed);
    // Destroying a suspended coroutine also destroys its locals, which is what sets the probe's
    // flag. Had the abandoned wait freed the frame already, this would be a second destruction.
    owned->frame.destroy();
    EXPECT_TRUE(frameDestroyed);
}

}  // namespace
