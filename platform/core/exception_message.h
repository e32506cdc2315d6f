#pragma once

#include <exception>
#include <string>

namespace platform {

// What a kept failure says, for a log line: its what() text, or "unknown failure" for none or for
// one that is no std::exception.
std::string ExceptionMessage(const std::exception_ptr& failure);

}  // namespace platform
