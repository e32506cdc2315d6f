/*
 * Pairs the template's keys and objects when the component wakes, then shows one object by key and
 * hides the rest.
 */
#include "ui/helpers/game_object_variation.h"
#include "ui/sprites/sprite_names.h"

#include <algorithm>

namespace UI {
void GameObjectVariation::Awake() {
    // The shorter list sets the number of pairs; surplus entries are ignored.
    for (size_t i = 0; i < _keys.size() && i < _objects.size(); ++i) _variations.emplace_back(_keys[i], _objects[i]);
    if (_variations.empty()) return;
    const bool anyActive = std::any_of(_variations.begin(), _variations.end(), [](const Entry& entry) {
        return entry.second && entry.second->ActiveInHierarchy();
    });
    if (!anyActive) SetVariation(_variations.front().first);
}

void GameObjectVariation::SetVariation(const std::string& key) {
    _variationKey = ::UI::LowerName(key);
    for (const auto& [entryKey, object] : _variations) {
        // An unknown key matches nothing, so every variation is switched off.
        if (platform::SceneObject* variation = object.Get()) variation->SetActive(::UI::LowerName(entryKey) == _variationKey);
    }
}

void DestroyAwake::Awake() { platform::Destroy(Owner()); }

}  // namespace UI
