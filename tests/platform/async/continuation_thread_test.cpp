/*
 * Records thread ids to show where coroutines resume. Work passed to RunOnWorker runs off the main
 * thread, and its outcome comes back to the awaiter through the main thread's queue, which each
 * test drains until its tasks are complete.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/async/task.h"
#include "test_support.h"

using namespace platform;
using platform::testing::DrainUntilDone;

namespace {

struct ThreadsSeen {
    std::thread::id work;
    std::thread::id continuation;
};

// `seen` is held by reference across the wait, so the caller must keep it alive until the task
// completes.
Task<int> AwaitWorker(ThreadsSeen& seen) {
    int value = co_await RunOnWorker([&seen] {
        seen.work = std::this_thread::get_id();
        return 12;
    });
    seen.continuation = std::this_thread::get_id();
    co_return value;
}

class Continuations : public ::testing::Test {
protected:
    void SetUp() override { MainThread::BindToCurrentThread(); }
};

TEST_F(Continuations, ResumeOnTheMainThreadAfterWorkOnAWorker) {
    ThreadsSeen seen;
    Task<int> task = AwaitWorker(seen);
    ASSERT_TRUE(DrainUntilDone([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), 12);
    EXPECT_NE(seen.work, std::this_thread::get_id());
    EXPECT_EQ(seen.continuation, std::this_thread::get_id());
}

TEST_F(Continuations, ResumeOnTheMainThreadWhenACoroutineStartedOnAWorker) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    auto body = [&]() -> Task<> {
        co_await source.GetTask();
        resumedOn = std::this_thread::get_id();
    };
    Task<> task;
    // The coroutine starts on this thread and waits, and then the source is completed on the same
    // thread. Resuming on the spot would record the starter's id instead of the main thread's.
    std::thread starter([&] {
        task = body();
        source.SetResult(1);
    });
    // Joining first makes it valid to read `task`, which the other thread assigns.
    starter.join();
    ASSERT_TRUE(DrainUntilDone([&] { return task.IsCompleted(); }));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(Continuations, WorkerFailureAndCancelReachTheAwaiter) {
    Task<int> failed = RunOnWorker([]() -> int { throw std::runtime_error("checksum mismatch"); });
    // Throwing TaskCanceledError ends the task as canceled, whereas the other exception ends it as
    // faulted.
    Task<> canceled = RunOnWorker([] { throw TaskCanceledError(); });
    ASSERT_TRUE(DrainUntilDone([&] { return failed.IsCompleted() && canceled.IsCompleted(); }));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_TRUE(canceled.IsCanceled());
}

}  // namespace
