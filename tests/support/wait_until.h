#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/async/main_thread.h"
#include "platform/async/worker_pool.h"

namespace test_support {

// How long a test waits for something asynchronous (a template or an asset read on a worker, a store
// call, a worker job) before it gives up: far more than any of them takes on a machine busy with a
// whole parallel test run, so reaching it means the thing never came.
inline constexpr std::chrono::seconds kWaitCap{30};

// While the main thread has nothing queued, the pause between two steps: the workers get the
// processor, and a virtual clock stepped by `step` does not race ahead of them.
inline constexpr std::chrono::microseconds kIdlePause{500};

// Runs `step` (a frame, a drain of the main-thread queue) until `done` holds, checking it once
// before each step. Fails, naming `what` it waited for, once `cap` of real time has passed without it.
template <class Done, class Step>
::testing::AssertionResult WaitUntil(Done&& done, std::string_view what, Step&& step, std::chrono::milliseconds cap = kWaitCap) {
    const auto start = std::chrono::steady_clock::now();
    for (bool first = true;; first = false) {
        if (done()) return ::testing::AssertionSuccess();
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited > cap) {
            return ::testing::AssertionFailure() << "gave up after " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
                                               << " ms of waiting for " << what;
        }
        if (!first && platform::MainThread::PendingCount() == 0) std::this_thread::sleep_for(kIdlePause);
        step();
    }
}

// Blocks until every job posted to the shared worker pool before the call has finished; false when
// `cap` passes first. One marker job per worker goes to the back of the queue, and each holds its
// worker until all of them run at once, which cannot happen while a job ahead of them still runs.
inline bool WorkerJobsFinished(std::chrono::milliseconds cap = kWaitCap) {
    struct Barrier {
        std::mutex mutex;
        std::condition_variable changed;
        size_t arrived = 0;
        bool released = false;
    };
    platform::WorkerPool& pool = platform::WorkerPool::Shared();
    const size_t workers = pool.ThreadCount();
    auto barrier = std::make_shared<Barrier>();
    size_t queued = 0;
    while (queued < workers && pool.Post([barrier] {
        std::unique_lock lock(barrier->mutex);
        ++barrier->arrived;
        barrier->changed.notify_all();
        barrier->changed.wait(lock, [&barrier] { return barrier->released; });
    })) {
        ++queued;
    }
    std::unique_lock lock(barrier->mutex);
    const bool finished = queued == workers && barrier->changed.wait_for(lock, cap, [&] { return barrier->arrived == workers; });
    barrier->released = true;
    barrier->changed.notify_all();
    return finished;
}

// Every load and task started so far has landed: the shared workers' jobs have finished and nothing
// they handed back waits for the main thread. (A frame routine waiting for a finished task resumes
// in the next frame.)
inline bool NothingInFlight() { return WorkerJobsFinished() && platform::MainThread::PendingCount() == 0; }

}  // namespace test_support
