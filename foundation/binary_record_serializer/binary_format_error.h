#pragma once

#include <stdexcept>

namespace nrbf {

// Bytes that are not a stream this program wrote: truncated, malformed, or holding a record kind,
// class or member that the expected value does not have.
struct BinaryFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace nrbf
