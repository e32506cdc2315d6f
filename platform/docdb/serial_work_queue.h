#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/async/worker_pool.h"

namespace platform::detail {

// Runs jobs on the worker pool one at a time, in the order they were posted, so that the store sees
// a client's operations in the order the game issued them. Jobs the pool drops at shutdown are
// destroyed without running.
class SerialWorkQueue : public std::enable_shared_from_this<SerialWorkQueue> {
public:
    explicit SerialWorkQueue(WorkerPool& pool);

    void Post(std::function<void()> job);

private:
    void RunAll();

    WorkerPool& pool_;
    std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
};

}  // namespace platform::detail
