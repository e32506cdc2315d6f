#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fixed set of std::thread workers taking work from one queue, for jobs that must stay off
// the main thread (file and database access, heavy computation).
//
// Shutdown stops taking work, drops (destroys without running) what has not started, and joins
// the workers after they finish what they are running; no work runs after it returns.
// Work that throws is logged as an error and the worker goes on.
class WorkerPool {
public:
    explicit WorkerPool(size_t threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process-wide pool: one worker per hardware thread, at least two. It shuts down when
    // the process exits normally; the pool object itself is never destroyed, so code that still
    // reaches it during static destruction finds it shut down rather than gone.
    static WorkerPool& Shared();

    // Queues work; returns false, dropping the work, once shutdown has begun.
    // Throws std::invalid_argument for empty work.
    bool Post(std::function<void()> work);

    // Idempotent. Throws std::logic_error when called from one of this pool's own workers.
    void Shutdown();

    bool IsAcceptingWork() const;
    size_t ThreadCount() const;

private:
    void RunWorker();
    bool IsOwnWorker() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::mutex joinMutex_;
    std::vector<std::thread> workers_;
    std::vector<std::thread::id> workerIds_;
};

}  // namespace platform
