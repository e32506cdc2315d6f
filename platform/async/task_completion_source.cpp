/*
 * Raises the error that the Set forms report when their TrySet form returns false.
 */
#include "platform/async/task_completion_source.h"

namespace platform::detail {

void ThrowAlreadyCompleted() { throw std::logic_error("the task was already completed"); }

}  // namespace platform::detail
