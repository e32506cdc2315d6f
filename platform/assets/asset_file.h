#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Reads a whole file as bytes in a string. Throws AssetLoadError when it cannot be read.
std::string ReadAssetFile(const std::filesystem::path& file);

// Whether the file's extension is one of `extensions` (compared without regard to case, so that
// "K.PREFAB" is a template as "K.prefab" is).
bool HasOneOfExtensions(const std::filesystem::path& file, std::span<const std::string_view> extensions);

}  // namespace platform
