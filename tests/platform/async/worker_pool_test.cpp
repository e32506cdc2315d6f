/*
 * Checks a worker pool on real threads: jobs run off the calling thread, a throwing job leaves its
 * worker usable, and shutdown cancels work that has not started. Promises, atomics and pools of
 * one worker fix the order of events, so no test relies on sleeping.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"
#include "platform/async/task.h"
#include "test_support.h"

using namespace platform;

namespace {

TEST(WorkerPool, RunsEveryJobOffTheCallingThread) {
    constexpr int jobs = 200;
    std::atomic<int> offCaller{0};
    const auto caller = std::this_thread::get_id();
    {
        WorkerPool pool(3);
        for (int i = 0; i < jobs; ++i) {
            ASSERT_TRUE(pool.Post([&] { offCaller += std::this_thread::get_id() != caller; }));
        }
        // With three workers this last job may end before earlier ones, so its signal alone does
        // not prove that 200 jobs ran; the loop on the counter does.
        std::promise<void> last;
        pool.Post([&] { last.set_value(); });
        last.get_future().wait();
        while (offCaller.load() < jobs) std::this_thread::yield();
    }
    EXPECT_EQ(offCaller.load(), jobs);
}

TEST(WorkerPool, SharedPoolHasAtLeastTwoWorkers) { EXPECT_GE(WorkerPool::Shared().ThreadCount(), 2u); }

TEST(WorkerPool, ThrowingJobIsLoggedAndTheWorkerGoesOn) {
    ScopedLogCapture log;
    // A single worker means that `after` is signaled by the same thread that met the exception.
    WorkerPool pool(1);
    std::promise<void> after;
    pool.Post([] { throw std::runtime_error("atlas missing"); });
    pool.Post([&] { after.set_value(); });
    after.get_future().wait();
    EXPECT_TRUE(log.Contains("atlas missing"));
}

TEST(WorkerPool, ShutdownDropsUnstartedWorkCancelsItsTaskAndRefusesMore) {
    MainThread::BindToCurrentThread();
    WorkerPool pool(1);
    std::promise<void> started;
    std::promise<void> release;
    pool.Post([&] {
        started.set_value();
        release.get_future().wait();
    });
    started.get_future().wait();
    bool droppedRan = false;
    // The only worker is held by the first job, so this one stays queued.
    Task<> dropped = RunOnWorker(pool, [&] { droppedRan = true; });

    // Shutdown gets its own thread so that this one can release the held job. Releasing it before
    // the pool stops accepting work could let the worker start the queued job.
    std::thread stopper([&] { pool.Shutdown(); });
    while (pool.IsAcceptingWork()) std::this_thread::yield();
    release.set_value();
    stopper.join();

    EXPECT_FALSE(droppedRan);
    EXPECT_TRUE(dropped.IsCanceled());
    EXPECT_FALSE(pool.Post([] {}));
    EXPECT_TRUE(RunOnWorker(pool, [] { return 1; }).IsCanceled());
    platform::testing::DrainAll();
}

}  // namespace
