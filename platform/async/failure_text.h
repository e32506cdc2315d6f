#pragma once

#include <exception>
#include <string>

namespace platform {

// What a failure kept by a task says, for a log line; "unknown failure" for none or a non-standard one.
std::string FailureText(const std::exception_ptr& failure);

}  // namespace platform
