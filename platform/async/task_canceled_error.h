#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown to cancel a task: a Task coroutine that lets it escape ends cancelled rather than failed,
// and awaiting or reading a cancelled task throws it.
struct TaskCanceledError : std::runtime_error {
    TaskCanceledError();
    explicit TaskCanceledError(const std::string& message);
};

}  // namespace platform
