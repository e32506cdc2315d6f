#pragma once

#include <stdexcept>

namespace platform {

// An asset that exists but cannot be read, or a bulk load of a label that has no folder.
struct AssetLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
