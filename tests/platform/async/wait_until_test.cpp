/*
 * Checks helpers that wait for asynchronous work: one repeats a step until a condition holds or a
 * time cap passes, another waits for jobs of the shared worker pool, and a third tells whether
 * work is still under way. Counters, a job held back by a promise and a coroutine that goes to a
 * worker and back give them something to wait for.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>

#include "platform/async/main_thread.h"
#include "platform/async/run_on_worker.h"
#include "platform/async/worker_pool.h"
#include "support/wait_until.h"

namespace {

using test_support::WaitUntil;

// The coroutine keeps a reference to `continued`, so the caller's variable must live until the
// task completes.
platform::Task<void> ContinueAfterAWorkerJob(bool& continued) {
    co_await platform::RunOnWorker([] { return 7; });
    continued = true;
}

TEST(WaitUntil, StepsUntilTheConditionHoldsAndNotOnceMore) {
    struct Case {
        int holdsAfter;
        int steps;
    };
    // The row {0, 0} shows that the condition is tested before the first step.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{25, 25}}) {
        int steps = 0;
        EXPECT_TRUE(WaitUntil([&] { return steps >= c.holdsAfter; }, "the steps", [&] { ++steps; })) << c.holdsAfter;
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(WaitUntil, GivesUpAfterItsCapNamingWhatItWaitedFor) {
    int steps = 0;
    const auto started = std::chrono::steady_clock::now();
    const ::testing::AssertionResult waited = WaitUntil([] { return false; }, "the tide", [&] { ++steps; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(waited);
    EXPECT_NE(std::string(waited.message()).find("waiting for the tide"), std::string::npos) << waited.message();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
    EXPECT_GT(steps, 0);
}

TEST(WorkerJobsFinished, WaitsForTheJobsPostedBeforeItAndGivesUpOnOneThatHangs) {
    std::promise<void> release;
    // A shared_future can be copied into the job, while `ran` is only borrowed, so the job must
    // end before this test does.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> ran{false};
    ASSERT_TRUE(platform::WorkerPool::Shared().Post([released, &ran] {
        released.wait();
        ran = true;
    }));
    EXPECT_FALSE(test_support::WorkerJobsFinished(std::chrono::milliseconds(50))) << "a job is still held";
    release.set_value();
    EXPECT_TRUE(test_support::WorkerJobsFinished());
    EXPECT_TRUE(ran);
}

TEST(NothingInFlight, HoldsOnceAWorkerJobAndTheContinuationItHandedBackHaveRun) {
    platform::MainThread::BindToCurrentThread();
    bool continued = false;
    platform::Task<void> job = ContinueAfterAWorkerJob(continued);
    // The step has to drain: the continuation is handed back to the main thread, and nothing else
    // here would run it.
    ASSERT_TRUE(WaitUntil(test_support::NothingInFlight, "the job and its continuation", [] { platform::MainThread::Drain(); }));
    EXPECT_TRUE(continued);
    EXPECT_TRUE(job.IsCompletedSuccessfully());
}

}  // namespace
