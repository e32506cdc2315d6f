#pragma once

#include <coroutine>

#include "platform/async/task_handle.h"

namespace platform {

// `co_await Settled(task)` waits until the task has completed, however it ended, and never throws:
// look at the task afterwards (IsFaulted, Exception, IsCanceled). For code that acts on a failure,
// without putting a co_await inside a try block.
template <class T>
class SettledAwaiter {
public:
    explicit SettledAwaiter(Task<T> task) : inner_(std::move(task).operator co_await()) {}

    bool await_ready() const { return inner_.await_ready(); }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        return inner_.await_suspend(frame);
    }
    void await_resume() const noexcept {}

private:
    detail::TaskAwaiter<T> inner_;
};

template <class T>
SettledAwaiter<T> Settled(const Task<T>& task) {
    return SettledAwaiter<T>(task);
}

}  // namespace platform
