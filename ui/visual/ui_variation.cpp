/*
 * Applies a numbered look to graphics or to an image, then passes the same index on to the child
 * variations, even when this level has no entry for it. ColorVariation gives each graphic its own
 * colour list, while ImageVariation picks from a single sprite list.
 */
#include "ui/visual/ui_variation.h"

namespace UI {

void UIVariation::SetChildren(const std::vector<platform::Ref<UIVariation>>& children, int32_t index) {
    for (const auto& child : children) {
        if (UIVariation* variation = child.Get()) variation->SetVariation(index);
    }
}

void ColorVariation::Awake() {
    for (size_t i = 0; i < _graphics.size(); ++i) {
        // A graphic beyond the end of _colors gets an empty list, so no index recolours it.
        _entities.push_back({_graphics[i], i < _colors.size() ? _colors[i] : std::vector<platform::Color>{}});
    }
}

void ColorVariation::AddEntity(platform::Graphic* graphic, std::vector<platform::Color> colors) {
    _entities.push_back({platform::Ref<platform::Graphic>(graphic), std::move(colors)});
}

void ColorVariation::SetVariation(int32_t index) {
    // Stored even when no entity has a colour for it.
    VariationIndex = index;
    for (const ColorVariationEntity& entity : _entities) {
        if (index < 0 || static_cast<size_t>(index) >= entity.Colors.size()) continue;
        if (platform::Graphic* graphic = entity.Graphic.Get()) graphic->SetColor(entity.Colors[static_cast<size_t>(index)]);
    }
    SetChildren(_children, index);
}

void ImageVariation::SetVariation(int32_t index) {
    platform::Image* image = _image.Get();
    if (image && index >= 0 && static_cast<size_t>(index) < _variations.size()) {
        image->SetSprite(_variations[static_cast<size_t>(index)]);
    }
    SetChildren(_children, index);
}

}  // namespace UI
