#pragma once

#include <filesystem>

namespace platform {

// The folder the shipped content is read from: $QARVO_CONTENT when it is set and not empty, else the
// content/ folder of the source tree. Read on every call, so a tool can point it elsewhere first.
std::filesystem::path ContentRoot();

}  // namespace platform
