/*
 * Builds the cancellation exception with either a default text or the caller's message.
 */
#include "platform/async/task_canceled_error.h"

namespace platform {

TaskCanceledError::TaskCanceledError() : std::runtime_error("the task was cancelled") {}

TaskCanceledError::TaskCanceledError(const std::string& message) : std::runtime_error(message) {}

}  // namespace platform
