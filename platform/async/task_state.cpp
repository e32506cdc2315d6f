/*
 * Holds a task's outcome and hands it to whoever waits. Each TrySet method goes through Complete,
 * which lets the first caller win under the mutex, stores the outcome and takes the waiting
 * callbacks, then runs them unlocked. Later attempts return false and change nothing.
 */
#include "platform/async/task_state.h"

#include <stdexcept>

#include "platform/async/task_canceled_error.h"

namespace platform::detail {

TaskStatus TaskStateBase::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::exception_ptr TaskStateBase::Exception() const {
    std::lock_guard lock(mutex_);
    // failure_ can also hold the reason of a cancellation, so the status decides whether it counts
    // as a failure.
    return status_ == TaskStatus::Faulted ? failure_ : nullptr;
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    std::lock_guard lock(mutex_);
    ThrowUnlessSucceededLocked();
}

// The caller must hold mutex_, which is not recursive. TaskState::Result relies on this to check
// the status and copy the value under one lock.
void TaskStateBase::ThrowUnlessSucceededLocked() const {
    switch (status_) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Pending: throw std::logic_error("the result of a pending task was read");
        case TaskStatus::Faulted: std::rethrow_exception(failure_);
        case TaskStatus::Canceled:
            if (failure_) std::rethrow_exception(failure_);
            throw TaskCanceledError();
    }
}

bool TaskStateBase::TrySetSucceeded() { return Complete(TaskStatus::Succeeded, nullptr, [] {}); }

bool TaskStateBase::TrySetException(std::exception_ptr failure) {
    // std::rethrow_exception must not be given null, so a faulted state has to hold a real
    // exception.
    if (!failure) throw std::invalid_argument("a task cannot fail with a null exception");
    return Complete(TaskStatus::Faulted, std::move(failure), [] {});
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr reason) {
    return Complete(TaskStatus::Canceled, std::move(reason), [] {});
}

void TaskStateBase::OnCompleted(Callback callback) {
    {
        std::lock_guard lock(mutex_);
        // Checking and queueing under one lock keeps a completion from slipping in between and
        // leaving the callback unrun.
        if (status_ == TaskStatus::Pending) {
            callbacks_.push_back(std::move(callback));
            return;
        }
    }
    // Runs after the lock is released, because a callback may call Status(), which takes the same
    // mutex.
    callback(*this);
}

bool TaskStateBase::TryAddCallback(Callback callback) {
    std::lock_guard lock(mutex_);
    if (status_ != TaskStatus::Pending) return false;
    callbacks_.push_back(std::move(callback));
    return true;
}

void TaskStateBase::RunCallbacks(std::vector<Callback>& callbacks) {
    for (auto& callback : callbacks) callback(*this);
}

void CompleteWithCurrentException(TaskStateBase& state) {
    try {
        // Rethrows the exception being handled so that the catch clauses can sort it by type; with
        // none in flight this would end the process.
        throw;
    } catch (const TaskCanceledError&) {
        state.TrySetCanceled(std::current_exception());
    } catch (...) {
        state.TrySetException(std::current_exception());
    }
}

}  // namespace platform::detail
