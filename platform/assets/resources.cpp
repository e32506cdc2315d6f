/*
 * Maps extensionless resource paths to files and trims the cache that Load fills. The cache
 * methods hold the mutex, while Find reads only root_ and takes no lock.
 */
#include "platform/assets/resources.h"

#include "platform/assets/asset_file.h"
#include "platform/assets/contained_address.h"
#include "platform/settings/settings_bound.h"

namespace platform {

Resources& Resources::Shared() {
    static SettingsBound<Resources> resources(
        [](const GameSettings& settings) { return std::make_shared<Resources>(settings.contentRoot / "Resources"); });
    return *resources.Get();
}

void Resources::Unload(const std::shared_ptr<const Asset>& asset) {
    std::lock_guard lock(mutex_);
    // Compares by object, not by path. Load never caches a null, so a null asset drops nothing.
    std::erase_if(cache_, [&](const auto& entry) { return entry.second == asset; });
}

size_t Resources::UnloadUnusedAssets() {
    std::lock_guard lock(mutex_);
    // A count of 1 means that the cache's own reference is the last one.
    return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Resources::CachedCount() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

std::filesystem::path Resources::Find(std::string_view path, std::span<const std::string_view> extensions) const {
    if (!IsContainedAddress(path)) {
        Log::Warning("Resource path refused, it would leave the resource folder: \"" + std::string(path) + "\"");
        return {};
    }
    for (std::string_view extension : extensions) {
        // The extension is appended as text, so "a.b" with ".txt" becomes "a.b.txt". The first
        // match wins: for a text asset, .json is tried before .txt.
        std::filesystem::path file = root_ / (std::string(path) + std::string(extension));
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

}  // namespace platform
