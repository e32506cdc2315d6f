#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace platform {

// What the store needs of an asset type: the file extensions of its kind and a way to make one from a
// file (which may throw AssetLoadError).
template <class T>
concept AssetKind = std::derived_from<T, Asset> && requires(const std::filesystem::path& file, std::string name) {
    { T::FromFile(file, name) } -> std::convertible_to<std::shared_ptr<T>>;
    { std::span<const std::string_view>(T::kExtensions) };
};

template <AssetKind T>
std::span<const std::string_view> ExtensionsOf() {
    return std::span<const std::string_view>(T::kExtensions);
}

}  // namespace platform
