/*
 * Resolves sprite references through one process-wide cache of atlases keyed by name. A lookup
 * tries the cache first and turns to a manifest in the atlas folder only on a miss, keeping what
 * loads. The cache and the chosen folder share a single function-local state, which compares the
 * settings generation on each access before handing itself out.
 */
#include "platform/render/sprite_library.h"

#include <map>
#include <optional>
#include <string>

#include "platform/assets/contained_address.h"
#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/settings/installed_settings.h"

namespace platform {
namespace {

struct LibraryState {
    std::optional<std::filesystem::path> folder;
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases;
    uint64_t settingsGeneration = 0;
};

// Atlases read from the content of earlier settings are forgotten once new settings are installed.
LibraryState& State() {
    static LibraryState state;
    if (const uint64_t generation = InstalledSettingsGeneration(); generation != state.settingsGeneration) {
        // With an explicit folder set the map survives new settings; without one it is emptied,
        // including atlases added through AddAtlas.
        if (!state.folder) state.atlases.clear();
        state.settingsGeneration = generation;
    }
    return state;
}

// Atlas names are file names in the atlas folder: nothing that could reach outside it.
bool IsPlainName(std::string_view name) { return IsContainedAddress(name) && name.find('/') == std::string_view::npos; }

}  // namespace

std::shared_ptr<const SpriteFrame> SpriteLibrary::Find(std::string_view reference) {
    // Only the first slash splits: "ui/icons/ok" asks atlas "ui" for sprite "icons/ok".
    const size_t slash = reference.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto atlas = FindAtlas(reference.substr(0, slash));
    return atlas ? atlas->Find(reference.substr(slash + 1)) : nullptr;
}

std::shared_ptr<Atlas> SpriteLibrary::FindAtlas(std::string_view atlasName) {
    auto& atlases = State().atlases;
    // Runs before the name check, so an atlas added by code is found even under a name that
    // IsPlainName would refuse.
    if (const auto found = atlases.find(atlasName); found != atlases.end()) return found->second;
    if (!IsPlainName(atlasName)) {
        Log::Error("\"" + std::string(atlasName) + "\" is not an atlas name");
        return nullptr;
    }
    const std::filesystem::path manifest = AtlasFolder() / (std::string(atlasName) + ".spriteatlas");
    std::error_code error;
    if (!std::filesystem::is_regular_file(manifest, error)) return nullptr;
    auto atlas = Atlas::Load(manifest);
    // A failed load is not remembered, so the next lookup tries the file again.
    if (atlas) atlases.emplace(std::string(atlasName), atlas);
    return atlas;
}

void SpriteLibrary::AddAtlas(std::shared_ptr<Atlas> atlas) {
    if (!atlas) return;
    // The move takes effect inside the assignment, after Name() has been read for the key.
    State().atlases[atlas->Name()] = std::move(atlas);
}

void SpriteLibrary::SetAtlasFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
    State().atlases.clear();
}

std::filesystem::path SpriteLibrary::AtlasFolder() {
    return State().folder ? *State().folder : ContentRoot() / "atlas";
}

}  // namespace platform
