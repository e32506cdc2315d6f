/*
 * Attaches a callback to a task's state that logs a failure when the task completes.
 */
#include "platform/async/fire_and_forget.h"

#include <exception>
#include <string>

#include "platform/core/exception_message.h"
#include "platform/core/log.h"

namespace platform::detail {
void LogWhenFaulted(const Task<void>& task, std::string_view what) {
    // The text is copied because the task may complete after the caller's view has expired.
    task.SharedState()->OnCompleted([what = std::string(what)](TaskStateBase& state) {
        if (state.Status() != TaskStatus::Faulted) return;
        Log::Error(what + " failed: " + ExceptionMessage(state.Exception()));
    });
}

}  // namespace platform::detail
