/*
 * Keeps one queue for the process, which other threads fill and an owner thread empties. Post
 * appends under the mutex and wakes a waiting DrainUntil. Drain claims or checks ownership, takes
 * the whole queue and runs it outside the lock.
 */
#include "platform/async/main_thread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/log.h"

namespace platform {
namespace {

struct MainQueue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> work;
    // The default id stands for no thread, so the queue is unowned until a bind or the first
    // drain.
    std::atomic<std::thread::id> owner{};
};

// Never destroyed: work may be posted from worker threads and exit handlers while static
// destructors run, and the queue must still be there to take it.
MainQueue& Queue() {
    static MainQueue* const queue = new MainQueue;
    return *queue;
}

void RunLogged(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(std::string("main-thread work failed: ") + error.what());
    } catch (...) {
        Log::Error("main-thread work failed with an unknown exception");
    }
}

void ClaimMainThread() {
    std::thread::id unbound{};
    const std::thread::id self = std::this_thread::get_id();
    // A failed exchange writes the current owner into unbound. The first drain succeeds by
    // claiming; later ones fail the exchange but pass the second test if the owner is this thread.
    if (Queue().owner.compare_exchange_strong(unbound, self) || unbound == self) return;
    throw std::logic_error("MainThread::Drain called from a thread other than the main thread");
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) throw std::invalid_argument("MainThread::Post needs work to run");
    MainQueue& queue = Queue();
    {
        std::lock_guard lock(queue.mutex);
        queue.work.push_back(std::move(work));
    }
    queue.posted.notify_all();
}

size_t MainThread::Drain() {
    ClaimMainThread();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(Queue().mutex);
        // Swapping under the lock lets the work run without it, so that work can call Post without
        // deadlocking.
        batch.swap(Queue().work);
    }
    for (const auto& work : batch) RunLogged(work);
    return batch.size();
}

bool MainThread::IsMainThread() { return Queue().owner.load() == std::this_thread::get_id(); }

void MainThread::BindToCurrentThread() { Queue().owner.store(std::this_thread::get_id()); }

bool MainThread::DrainUntil(std::function<bool()> done, std::chrono::milliseconds limit) {
    constexpr auto idlePause = std::chrono::milliseconds(1);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // Asks once more, since the condition may have come true after the loop's test.
        if (std::chrono::steady_clock::now() >= deadline) return done();
        if (Drain() > 0) continue;
        std::unique_lock lock(Queue().mutex);
        // The predicate catches work posted between the drain and this lock. The wait is kept to 1
        // ms because done() may turn true without any post.
        Queue().posted.wait_for(lock, idlePause, [] { return !Queue().work.empty(); });
    }
    return true;
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(Queue().mutex);
    return Queue().work.size();
}

}  // namespace platform
