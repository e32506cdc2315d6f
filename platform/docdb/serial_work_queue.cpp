/*
 * Runs jobs in order by keeping at most one RunAll in the pool, with running_ telling Post whether
 * one is there.
 */
#include "platform/docdb/serial_work_queue.h"

#include <utility>

namespace platform::detail {

SerialWorkQueue::SerialWorkQueue(WorkerPool& pool) : pool_(pool) {}

void SerialWorkQueue::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // That RunAll will reach this job: it clears running_ only under the lock and with the
        // queue empty.
        if (running_) return;
        running_ = true;
    }
    if (!pool_.Post([self = shared_from_this()] { self->RunAll(); })) {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        running_ = false;
    }
}

void SerialWorkQueue::RunAll() {
    while (true) {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) {
                running_ = false;
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run without the lock, so a job may itself call Post.
        job();
    }
}

}  // namespace platform::detail
