#pragma once

#include <stdexcept>

namespace platform {

// An animator controller or animation clip file that cannot be used; the message names the file and
// the place in it.
struct AnimationDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
