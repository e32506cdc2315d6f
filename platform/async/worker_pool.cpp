/*
 * Runs posted jobs on a fixed set of threads. Post appends to the queue and wakes one worker;
 * RunWorker takes jobs from the front and runs them unlocked. mutex_ guards the queue and the
 * stopping flag, while joinMutex_ guards only the joining, so workers can still take mutex_ and
 * leave while Shutdown waits for them.
 */
#include "platform/async/worker_pool.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"

namespace platform {
namespace {

// hardware_concurrency() may return 0 when the count is unknown; 0 and 1 both become 2.
size_t DefaultThreadCount() { return std::max<size_t>(2, std::thread::hardware_concurrency()); }

// An exception that escaped a thread's function would call std::terminate, so it ends here.
void RunLogged(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(std::string("worker job failed: ") + error.what());
    } catch (...) {
        Log::Error("worker job failed with an unknown exception");
    }
}

}  // namespace

WorkerPool::WorkerPool(size_t threadCount) {
    if (threadCount == 0) throw std::invalid_argument("a worker pool needs at least one thread");
    workers_.reserve(threadCount);
    for (size_t i = 0; i < threadCount; ++i) {
        workers_.emplace_back([this] { RunWorker(); });
        // The ids are kept apart from workers_ because join() clears a thread's own id, possibly
        // while another thread is in IsOwnWorker.
        workerIds_.push_back(workers_.back().get_id());
    }
}

WorkerPool::~WorkerPool() { Shutdown(); }

WorkerPool& WorkerPool::Shared() {
    // Shut down from an exit handler, not a static destructor, so that the workers are joined
    // while the statics their jobs may use are still alive.
    static WorkerPool* const pool = [] {
        auto* created = new WorkerPool(DefaultThreadCount());
        std::atexit([] { Shared().Shutdown(); });
        return created;
    }();
    return *pool;
}

bool WorkerPool::Post(std::function<void()> work) {
    if (!work) throw std::invalid_argument("WorkerPool::Post needs work to run");
    {
        std::lock_guard lock(mutex_);
        // Tested under the same lock that Shutdown uses to set the flag, so no job can enter the
        // queue after it has been emptied.
        if (stopping_) return false;
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::Shutdown() {
    // A worker would otherwise have to join itself, which can never finish.
    if (IsOwnWorker()) throw std::logic_error("a worker pool cannot be shut down from its own worker");
    // Declared outside the locked block so that dropped jobs are destroyed after mutex_ is
    // released; a captured object whose destructor calls Post would otherwise lock it twice.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    // A second caller waits here until the first has joined the workers, then finds none joinable.
    // That makes the call repeatable and keeps its promise for both.
    std::lock_guard joinLock(joinMutex_);
    for (auto& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
}

bool WorkerPool::IsAcceptingWork() const {
    std::lock_guard lock(mutex_);
    return !stopping_;
}

size_t WorkerPool::ThreadCount() const { return workers_.size(); }

void WorkerPool::RunWorker() {
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            // The condition covers spurious wakeups and jobs posted before this worker began to
            // wait.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        RunLogged(work);
    }
}

bool WorkerPool::IsOwnWorker() const {
    const auto self = std::this_thread::get_id();
    return std::find(workerIds_.begin(), workerIds_.end(), self) != workerIds_.end();
}

}  // namespace platform
