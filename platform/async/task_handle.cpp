/*
 * Builds void tasks that are already complete: each call settles a fresh state before wrapping it,
 * so awaiting the task continues without suspending.
 */
#include "platform/async/task_handle.h"

namespace platform {
namespace {

// The base state is enough here, as a void task has no result to store.
std::shared_ptr<detail::TaskStateBase> NewState() { return std::make_shared<detail::TaskStateBase>(); }

}  // namespace

Task<void> Task<void>::CompletedTask() {
    auto state = NewState();
    state->TrySetSucceeded();
    return Task(std::move(state));
}

Task<void> Task<void>::FromException(std::exception_ptr failure) {
    auto state = NewState();
    state->TrySetException(std::move(failure));
    return Task(std::move(state));
}

Task<void> Task<void>::Canceled() {
    auto state = NewState();
    state->TrySetCanceled();
    return Task(std::move(state));
}

}  // namespace platform
