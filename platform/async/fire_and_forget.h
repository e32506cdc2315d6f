#pragma once

#include <string_view>

#include "platform/async/task_handle.h"

namespace platform {
namespace detail {

void LogWhenFaulted(const Task<void>& task, std::string_view what);

}  // namespace detail

// Lets a task run on with nobody awaiting it. If it fails, now or whenever it does, the failure is
// logged as an error naming `what` with the exception's message; success and cancellation say nothing.
template <class T>
void FireAndForget(Task<T> task, std::string_view what) {
    detail::LogWhenFaulted(Task<void>(task), what);
}

}  // namespace platform
