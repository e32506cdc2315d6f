#pragma once

#include <string_view>

namespace platform {

// Whether an asset address or resource path stays inside the folder it is resolved against.
// Addresses are built partly from player documents and design rows, so anything that could walk out
// of the content root is refused: an empty text, a NUL, a backslash, a leading '/', or a ".." segment.
bool IsContainedAddress(std::string_view address);

}  // namespace platform
