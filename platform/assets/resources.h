#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/asset_kind.h"
#include "platform/assets/asset_load_error.h"
#include "platform/core/log.h"

namespace platform {

// The resource folder packed with the application (content/Resources), read by path without the
// file's extension: "Locale/English" is Resources/Locale/English.txt for a text asset.
//
// A loaded resource stays cached until Unload or UnloadUnusedAssets; the cache shares ownership with
// the callers, so unloading never frees a resource that someone still holds. A kind may declare
// stand-in files for paths the folder does not hold (fonts do: the system's fonts stand in for the
// named font resources).
class Resources {
public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    // Over Resources/ of the installed settings' content root, made on first use after each install.
    static Resources& Shared();

    const std::filesystem::path& Root() const { return root_; }

    // The resource of kind T at `path`, or nullptr when there is none (or the path would leave the
    // folder, or its file cannot be read: both are logged).
    template <AssetKind T>
    std::shared_ptr<T> Load(std::string_view path) {
        const CacheKey key{std::type_index(typeid(T)), std::string(path)};
        {
            std::lock_guard lock(mutex_);
            if (auto found = cache_.find(key); found != cache_.end()) return std::static_pointer_cast<T>(found->second);
        }
        auto loaded = LoadUncached<T>(path);
        if (!loaded) return nullptr;
        std::lock_guard lock(mutex_);
        cache_[key] = loaded;
        return loaded;
    }

    // Drops the cache's reference to this resource.
    void Unload(const std::shared_ptr<const Asset>& asset);
    // Drops every cached resource that nobody else holds; returns how many were dropped.
    size_t UnloadUnusedAssets();
    size_t CachedCount() const;

private:
    using CacheKey = std::pair<std::type_index, std::string>;

    // The file for `path` with one of the extensions; empty when none or when the path is refused.
    std::filesystem::path Find(std::string_view path, std::span<const std::string_view> extensions) const;

    template <AssetKind T>
    std::shared_ptr<T> LoadUncached(std::string_view path) const {
        std::filesystem::path file = Find(path, ExtensionsOf<T>());
        int faceIndex = 0;
        if constexpr (requires { T::FindStandIn(path); }) {
            if (file.empty()) {
                if (auto standIn = T::FindStandIn(path)) std::tie(file, faceIndex) = *standIn;
            }
        }
        if (file.empty()) return nullptr;
        try {
            const std::string name = std::filesystem::path(std::string(path)).filename().string();
            if constexpr (requires { T::FromFile(file, name, faceIndex); }) {
                return T::FromFile(file, name, faceIndex);
            } else {
                return T::FromFile(file, name);
            }
        } catch (const AssetLoadError& error) {
            Log::Error(std::string("Resource \"") + std::string(path) + "\" could not be loaded: " + error.what());
            return nullptr;
        }
    }

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<CacheKey, std::shared_ptr<Asset>> cache_;
};

}  // namespace platform
