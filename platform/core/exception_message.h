#pragma once

#include <exception>
#include <string>

namespace platform {

// What a kept failure says: its what() text, or "unknown exception" for one that is no std::exception.
std::string ExceptionMessage(const std::exception_ptr& failure);

}  // namespace platform
