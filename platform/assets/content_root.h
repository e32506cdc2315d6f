#pragma once

#include <filesystem>

namespace platform {

// The folder the content is read from: the one of the installed settings.
std::filesystem::path ContentRoot();

}  // namespace platform
