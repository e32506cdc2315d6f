#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// The shared state behind Task handles, completion sources and coroutine promises: an outcome
// set once, from any thread, and the callbacks waiting for it. Callbacks run on the thread that
// completes the state, outside its lock, or at once on the caller's thread when it is complete.
// Always made by std::make_shared, so that a waiter can keep the state it was woken by.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    using Callback = std::function<void(TaskStateBase&)>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    // The failure of a faulted state; null otherwise (a cancelled state has no failure).
    std::exception_ptr Exception() const;

    // Returns when succeeded; rethrows a failure, throws TaskCanceledError when cancelled and
    // std::logic_error when still pending.
    void ThrowUnlessSucceeded() const;

    bool TrySetSucceeded();
    bool TrySetException(std::exception_ptr failure);
    // `reason` is what awaiting the cancelled state throws; a plain TaskCanceledError when null.
    bool TrySetCanceled(std::exception_ptr reason = nullptr);

    // Runs `callback` when complete: now, if already complete.
    void OnCompleted(Callback callback);
    // Keeps `callback` and returns true while pending; returns false, dropping it, when complete.
    bool TryAddCallback(Callback callback);

protected:
    // Sets the outcome and calls `store` under the lock if still pending, then runs the callbacks.
    template <class Store>
    bool Complete(TaskStatus status, std::exception_ptr failure, Store&& store) {
        std::vector<Callback> waiting;
        {
            std::lock_guard lock(mutex_);
            if (status_ != TaskStatus::Pending) return false;
            store();
            status_ = status;
            failure_ = std::move(failure);
            waiting.swap(callbacks_);
        }
        RunCallbacks(waiting);
        return true;
    }

    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex_); }
    void ThrowUnlessSucceededLocked() const;

private:
    void RunCallbacks(std::vector<Callback>& callbacks);

    mutable std::mutex mutex_;
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr failure_;
    std::vector<Callback> callbacks_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    static_assert(!std::is_reference_v<T>, "a task holds its result by value");

    bool TrySetResult(T value) {
        return Complete(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::move(value)); });
    }

    T Result() const {
        auto lock = Lock();
        ThrowUnlessSucceededLocked();
        return *value_;
    }

private:
    std::optional<T> value_;
};

// A void task needs no more than the base state.
template <class T>
using TaskStateFor = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

// Completes `state` from the exception in flight: cancelled for a TaskCanceledError, failed
// otherwise. Call only inside a catch block.
void CompleteWithCurrentException(TaskStateBase& state);

}  // namespace detail
}  // namespace platform
