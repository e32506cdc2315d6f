#pragma once

#include <string_view>

namespace platform {

// The installed build's version text, major.minor.patch, as the build names it.
std::string_view ApplicationVersion();

}  // namespace platform
