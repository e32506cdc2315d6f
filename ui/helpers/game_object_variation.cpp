#include "ui/helpers/game_object_variation.h"

#include <algorithm>
#include <cctype>

namespace UI {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void GameObjectVariation::Awake() {
    for (size_t i = 0; i < _keys.size() && i < _objects.size(); ++i) _variations.emplace_back(_keys[i], _objects[i]);
    if (_variations.empty()) return;
    const bool anyActive = std::any_of(_variations.begin(), _variations.end(), [](const Entry& entry) {
        return entry.second && entry.second->ActiveInHierarchy();
    });
    if (!anyActive) SetVariation(_variations.front().first);
}

void GameObjectVariation::SetVariation(const std::string& key) {
    _variationKey = Lower(key);
    for (const auto& [entryKey, object] : _variations) {
        if (platform::SceneObject* variation = object.Get()) variation->SetActive(Lower(entryKey) == _variationKey);
    }
}

void DestroyAwake::Awake() { platform::Destroy(Owner()); }

}  // namespace UI
