#pragma once

#include <stdexcept>

namespace platform {

// A format string that cannot be used: malformed, naming an argument that was not passed, or asking
// a value for a format its type does not support. Callers that must not fail show the text unformatted.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
