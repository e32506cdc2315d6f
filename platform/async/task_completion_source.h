#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/async/task_handle.h"

namespace platform {
namespace detail {

[[noreturn]] void ThrowAlreadyCompleted();

// The completion side shared by every result type. Copies complete the same task.
template <class T>
class TaskCompletionSourceBase {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    void SetException(std::exception_ptr failure) {
        if (!TrySetException(std::move(failure))) ThrowAlreadyCompleted();
    }
    bool TrySetException(std::exception_ptr failure) { return state_->TrySetException(std::move(failure)); }

    void SetCanceled() {
        if (!TrySetCanceled()) ThrowAlreadyCompleted();
    }
    bool TrySetCanceled() { return state_->TrySetCanceled(); }

protected:
    std::shared_ptr<TaskStateFor<T>> state_ = std::make_shared<TaskStateFor<T>>();
};

}  // namespace detail

// Makes a Task that something other than a coroutine completes (a callback, a worker, a test).
// Safe to complete from any thread; awaiters still resume on the main thread. The Set forms
// throw std::logic_error when the task is already complete; the TrySet forms return false.
template <class T = void>
class TaskCompletionSource : public detail::TaskCompletionSourceBase<T> {
public:
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) detail::ThrowAlreadyCompleted();
    }
    bool TrySetResult(T value) { return this->state_->TrySetResult(std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public detail::TaskCompletionSourceBase<void> {
public:
    void SetResult() {
        if (!TrySetResult()) detail::ThrowAlreadyCompleted();
    }
    bool TrySetResult() { return state_->TrySetSucceeded(); }
};

}  // namespace platform
