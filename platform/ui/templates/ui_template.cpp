/*
 * Parses JSON text into immutable templates, keeps them by key and drives the creation of scene
 * trees from them. A lookup tries the cache first, then reads and parses a file in the current
 * folder. Lookups and folder changes share one cache, tied to the installed settings until a
 * folder is set. Creation runs the builder's steps in a fixed order, and its failures reach the
 * caller as nullptr plus a log line.
 */
#include "platform/ui/templates/ui_template.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_load_error.h"
#include "platform/assets/contained_address.h"
#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/settings/installed_settings.h"
#include "platform/ui/templates/template_builder.h"
#include "platform/ui/templates/template_error.h"

namespace platform {
namespace {

struct TemplateCache {
    std::optional<std::filesystem::path> folder;
    // The transparent comparison lets a string_view be looked up without building a string.
    // Clearing the map does not end templates that others still share.
    std::map<std::string, std::shared_ptr<const UiTemplate>, std::less<>> templates;
    uint64_t settingsGeneration = 0;
};

// Templates read from the content of earlier settings are forgotten once new settings are installed.
TemplateCache& Cache() {
    static TemplateCache cache;
    if (const uint64_t generation = InstalledSettingsGeneration(); generation != cache.settingsGeneration) {
        // A folder that was set does not depend on the settings, so its templates stay; the
        // generation is recorded either way.
        if (!cache.folder) cache.templates.clear();
        cache.settingsGeneration = generation;
    }
    return cache;
}

}  // namespace

std::shared_ptr<const UiTemplate> UiTemplate::Parse(std::string key, std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("The UI template \"" + key + "\" is not a JSON object");
        return nullptr;
    }
    return std::shared_ptr<const UiTemplate>(new UiTemplate(std::move(key), std::move(root)));
}

SceneObject* UiTemplate::Instantiate(SceneObject* parent) const {
    TemplateBuilder builder(*this);
    try {
        builder.BuildNodes(parent);
        builder.BindFields();
        builder.Activate();
        return builder.Built();
    } catch (const std::exception& error) {
        Log::Error("The UI template \"" + key_ + "\" cannot be created: " + error.what());
        // Built() is null when creation failed before there was a root, which leaves nothing to
        // destroy.
        if (SceneObject* partial = builder.Built()) Destroy(partial);
        return nullptr;
    }
}

std::shared_ptr<const UiTemplate> UiTemplates::Find(std::string_view key) {
    auto& templates = Cache().templates;
    // Only keys that passed the check below are ever stored, so a hit needs no check.
    if (const auto found = templates.find(key); found != templates.end()) return found->second;
    if (!IsContainedAddress(key)) {
        Log::Error("\"" + std::string(key) + "\" is not a UI template key");
        return nullptr;
    }
    const std::filesystem::path file = Folder() / (std::string(key) + std::string(kExtension));
    std::string text;
    try {
        text = ReadAssetFile(file);
    } catch (const AssetLoadError&) {
        Log::Error("No UI template \"" + std::string(key) + "\" (" + file.string() + " cannot be read)");
        return nullptr;
    }
    auto parsed = UiTemplate::Parse(std::string(key), text);
    // A failed read or parse is not remembered, so the next call tries the file and logs again.
    if (parsed) templates.emplace(std::string(key), parsed);
    return parsed;
}

void UiTemplates::SetFolder(std::filesystem::path folder) {
    Cache().folder = std::move(folder);
    Cache().templates.clear();
}

std::filesystem::path UiTemplates::Folder() { return Cache().folder ? *Cache().folder : ContentRoot() / "ui"; }

std::vector<std::string> UiTemplates::AllKeys() {
    std::vector<std::string> keys;
    const std::filesystem::path folder = Folder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != kExtension) continue;
        std::filesystem::path relative = entry.path().lexically_relative(folder);
        // Only the last extension goes, and generic_string writes forward slashes:
        // Popup/Item.v2.prefab gives the key Popup/Item.v2, which Find turns back into the same
        // file.
        relative.replace_extension();
        keys.push_back(relative.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace platform
