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
inline constexpr std::chrono::seconds kWaitCap{60};

// While the main thread has nothing queued, the pause between two steps: the workers get the
// processor, and a virtual clock stepped by `step` does not race ahead of them.
inline constexpr std::chrono::microseconds kIdlePause{500};

// Runs `step` (a frame, a drain of the main-thread queue) until `done` holds, checking it once
// before each step. Fails, naming `what` it waited for, once `cap` of real time has passed without
// it and one more step has not brought it either: a test held up past the cap by a crowded machine
// still sees what landed meanwhile.
template <class Done, class Step>
::testing::AssertionResult WaitUntil(Done&& done, std::string_view what, Step&& step, std::chrono::milliseconds cap = kWaitCap) {
    const auto start = std::chrono::steady_clock::now();
    for (bool first = true;; first = false) {
        if (done()) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() - start > cap) {
            step();
            if (done()) return ::testing::AssertionSuccess();
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            return ::testing::AssertionFailure() << "gave up after " << waited.count() << " ms of waiting for " << what;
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

// Keeps every worker of the shared pool busy from construction until Release (or destruction): one
// job per worker, each held until released, so work posted meanwhile waits in the queue behind them.
// A test uses it to see a state that otherwise lasts only as long as a worker takes to start.
class WorkersHeld {
public:
    WorkersHeld() : gate_(std::make_shared<Gate>()) {
        platform::WorkerPool& pool = platform::WorkerPool::Shared();
        for (size_t index = 0; index < pool.ThreadCount(); ++index) {
            pool.Post([gate = gate_] {
                std::unique_lock lock(gate->mutex);
                gate->changed.wait(lock, [&gate] { return gate->released; });
            });
        }
    }
    WorkersHeld(const WorkersHeld&) = delete;
    WorkersHeld& operator=(const WorkersHeld&) = delete;
    ~WorkersHeld() { Release(); }

    void Release() {
        std::lock_guard lock(gate_->mutex);
        gate_->released = true;
        gate_->changed.notify_all();
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
    };
    std::shared_ptr<Gate> gate_;
};

// Every load and task started so far has landed: the shared workers' jobs have finished and nothing
// they handed back waits for the main thread. (A frame routine waiting for a finished task resumes
// in the next frame.)
inline bool NothingInFlight() { return WorkerJobsFinished() && platform::MainThread::PendingCount() == 0; }

}  // namespace test_support
