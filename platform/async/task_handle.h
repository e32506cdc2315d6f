#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/resume_on_main_thread.h"
#include "platform/async/task_state.h"

namespace platform {

template <class T = void>
class Task;

namespace detail {

// Marks the promises whose frames belong to the waits that resume them (see SuspendUntilCompleted).
struct TaskPromiseMarker {};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskStateFor<T>> state) : state_(state.get()), keep_(std::move(state)) {}

    bool await_ready() const { return state_->IsCompleted(); }

    // While suspended the frame lets go of the state: only the wait holds the frame then, and a
    // state abandoned by everyone else must be able to die and take the frame with it.
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        auto held = std::move(keep_);
        const bool suspended = SuspendUntilCompleted(*state_, frame, std::is_base_of_v<TaskPromiseMarker, Promise>);
        if (!suspended) keep_ = std::move(held);
        return suspended;
    }

    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            state_->ThrowUnlessSucceeded();
        } else {
            return state_->Result();
        }
    }

private:
    TaskStateFor<T>* state_;
    std::shared_ptr<TaskStateFor<T>> keep_;
};

// What every Task handle offers, whatever its result type.
template <class T>
class TaskHandleBase {
public:
    bool IsValid() const { return state_ != nullptr; }
    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return State().Exception(); }

    TaskAwaiter<T> operator co_await() const& { return TaskAwaiter<T>(SharedState()); }
    // Awaiting a temporary (`co_await source.GetTask()`, `co_await Load()`) or a moved handle, which
    // is left empty, hands its reference to the awaiter, so that the suspended frame does not hold
    // the awaited state.
    TaskAwaiter<T> operator co_await() && {
        SharedState();
        return TaskAwaiter<T>(std::move(state_));
    }

    // For the task helpers of this layer.
    const std::shared_ptr<TaskStateFor<T>>& SharedState() const {
        if (!state_) throw std::logic_error("an empty task handle was used");
        return state_;
    }

protected:
    TaskHandleBase() = default;
    explicit TaskHandleBase(std::shared_ptr<TaskStateFor<T>> state) : state_(std::move(state)) {}

    TaskStateFor<T>& State() const { return *SharedState(); }

private:
    std::shared_ptr<TaskStateFor<T>> state_;
};

template <class T>
class TaskPromiseBase : public TaskPromiseMarker {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskStateFor<T>>()) {}
    // A frame destroyed before it finished (its awaited task was abandoned) leaves its task cancelled.
    ~TaskPromiseBase() { state_->TrySetCanceled(); }

    Task<T> get_return_object() { return Task<T>(state_); }
    // Eager start; the frame frees itself when the body ends, as no handle owns it.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { CompleteWithCurrentException(*state_); }

protected:
    std::shared_ptr<TaskStateFor<T>> state_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->state_->TrySetResult(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { state_->TrySetSucceeded(); }
};

}  // namespace detail

// A copyable handle to the outcome of asynchronous work: succeeded with a result, failed with an
// exception, or cancelled. A coroutine returning Task<T> starts at once and runs on the caller's
// thread up to its first suspending co_await. See task.h for where continuations run.
// A default-constructed handle refers to no task; using it throws std::logic_error.
template <class T>
class Task : public detail::TaskHandleBase<T> {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : detail::TaskHandleBase<T>(std::move(state)) {}

    // Rethrows the failure, throws TaskCanceledError when cancelled, and std::logic_error while
    // pending: it never blocks.
    T Result() const { return this->State().Result(); }

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }

    static Task FromException(std::exception_ptr failure) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(failure));
        return Task(std::move(state));
    }

    static Task Canceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }
};

template <>
class Task<void> : public detail::TaskHandleBase<void> {
public:
    using promise_type = detail::TaskPromise<void>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskStateBase> state) : TaskHandleBase(std::move(state)) {}

    // Any task can be seen as a task without a result, as one with a result is one more thing.
    template <class U>
        requires(!std::is_void_v<U>)
    Task(const Task<U>& other) : TaskHandleBase(other.IsValid() ? other.SharedState() : nullptr) {}

    void Result() const { State().ThrowUnlessSucceeded(); }

    static Task CompletedTask();
    static Task FromException(std::exception_ptr failure);
    static Task Canceled();
};

}  // namespace platform
