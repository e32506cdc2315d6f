#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/task_handle.h"
#include "platform/async/worker_pool.h"

namespace platform {
namespace detail {

// Work bound to the task it completes. A job dropped without running (its pool shut down)
// cancels the task, so no awaiter waits forever on work that will never run.
template <class R, class F>
class WorkerJob {
public:
    WorkerJob(F work, std::shared_ptr<TaskStateFor<R>> state) : work_(std::move(work)), state_(std::move(state)) {}
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;
    ~WorkerJob() { state_->TrySetCanceled(); }

    void Run() {
        try {
            if constexpr (std::is_void_v<R>) {
                work_();
                state_->TrySetSucceeded();
            } else {
                state_->TrySetResult(work_());
            }
        } catch (...) {
            CompleteWithCurrentException(*state_);
        }
    }

private:
    F work_;
    std::shared_ptr<TaskStateFor<R>> state_;
};

}  // namespace detail

// Runs `work` on `pool`; the task completes with its result or its failure (a TaskCanceledError
// it throws cancels the task). Awaiters resume on the main thread, not on the worker.
template <class F>
auto RunOnWorker(WorkerPool& pool, F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    auto state = std::make_shared<detail::TaskStateFor<R>>();
    auto job = std::make_shared<detail::WorkerJob<R, F>>(std::move(work), state);
    pool.Post([job] { job->Run(); });
    return Task<R>(std::move(state));
}

// Runs `work` on WorkerPool::Shared().
template <class F>
auto RunOnWorker(F work) -> Task<std::invoke_result_t<F&>> {
    return RunOnWorker(WorkerPool::Shared(), std::move(work));
}

}  // namespace platform
