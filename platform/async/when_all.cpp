/*
 * Joins many task outcomes into one. ReportTo hooks each task's completion to Arrive, which
 * records the outcome by position and counts down; the last arrival combines them and calls
 * finish_, which completes the target task. The callbacks share ownership of the join, so it
 * outlives the WhenAll call.
 */
#include "platform/async/when_all.h"

#include <algorithm>

namespace platform {
namespace detail {

WhenAllJoin::WhenAllJoin(size_t count, Finish finish)
    : outcomes_(count), remaining_(count), finish_(std::move(finish)) {
    // No Arrive would ever come for an empty set, so the target has to be completed here.
    if (count == 0) finish_(TaskOutcome{TaskStatus::Succeeded, nullptr});
}

void WhenAllJoin::Arrive(size_t position, const TaskOutcome& outcome) {
    TaskOutcome combined;
    {
        std::lock_guard lock(mutex_);
        outcomes_[position] = outcome;
        if (--remaining_ > 0) return;
        combined = Combined();
    }
    // Called outside the lock, since it completes the target and so runs that task's own
    // callbacks.
    finish_(combined);
}

TaskOutcome WhenAllJoin::Combined() const {
    // Scans by position, and a fault outranks a cancellation: succeeded, cancelled, faulted gives
    // the fault at position 2.
    for (const auto& outcome : outcomes_) {
        if (outcome.status == TaskStatus::Faulted) return outcome;
    }
    const bool anyCanceled = std::any_of(outcomes_.begin(), outcomes_.end(), [](const TaskOutcome& outcome) {
        return outcome.status == TaskStatus::Canceled;
    });
    return TaskOutcome{anyCanceled ? TaskStatus::Canceled : TaskStatus::Succeeded, nullptr};
}

bool ForwardFailure(TaskStateBase& target, const TaskOutcome& outcome) {
    if (outcome.status == TaskStatus::Faulted) {
        target.TrySetException(outcome.failure);
        return true;
    }
    if (outcome.status == TaskStatus::Canceled) {
        // The reason is not carried over, so awaiting the target throws a plain TaskCanceledError.
        target.TrySetCanceled();
        return true;
    }
    return false;
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    auto target = std::make_shared<detail::TaskStateBase>();
    auto join = std::make_shared<detail::WhenAllJoin>(tasks.size(), [target](const detail::TaskOutcome& outcome) {
        if (!detail::ForwardFailure(*target, outcome)) target->TrySetSucceeded();
    });
    for (size_t position = 0; position < tasks.size(); ++position) {
        // A task that is already complete arrives during this call, so the target may be finished
        // before the loop ends.
        detail::ReportTo(tasks[position], join, position, [] {});
    }
    return Task<void>(std::move(target));
}

}  // namespace platform
