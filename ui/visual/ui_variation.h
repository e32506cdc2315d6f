#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// A look with numbered variations (a grade family, a state); children follow the same index.
class UIVariation : public platform::Component {
public:
    virtual void SetVariation(int32_t index) = 0;

protected:
    static void SetChildren(const std::vector<platform::Ref<UIVariation>>& children, int32_t index);
};

// One graphic's colour per variation.
struct ColorVariationEntity {
    platform::Ref<platform::Graphic> Graphic;
    std::vector<platform::Color> Colors;
};

// Recolours its graphics: an index that an entity has no colour for (-1 included) leaves that
// entity as it was, and still reaches the children.
class ColorVariation : public UIVariation {
public:
    void SetVariation(int32_t index) override;
    int32_t VariationIndex = 0;

    // For code that builds the look itself; templates give the fields.
    void AddEntity(platform::Graphic* graphic, std::vector<platform::Color> colors);
    void AddChild(UIVariation* child) { _children.emplace_back(child); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_graphics", &ColorVariation::_graphics)
            .Value("_colors", &ColorVariation::_colors)
            .ReferenceList("_children", &ColorVariation::_children);
    }

protected:
    void Awake() override;

private:
    std::vector<ColorVariationEntity> _entities;
    // The template's form of the entities: graphics and, per graphic, its colours.
    std::vector<platform::Ref<platform::Graphic>> _graphics;
    std::vector<std::vector<platform::Color>> _colors;
    std::vector<platform::Ref<UIVariation>> _children;
};

// Swaps an image's sprite per variation.
class ImageVariation : public UIVariation {
public:
    void SetVariation(int32_t index) override;
    platform::Image* Image() const { return _image.Get(); }
    const std::vector<std::shared_ptr<const platform::SpriteFrame>>& Variations() const { return _variations; }

    void SetImage(platform::Image* image) { _image = platform::Ref<platform::Image>(image); }
    void SetVariations(std::vector<std::shared_ptr<const platform::SpriteFrame>> sprites) { _variations = std::move(sprites); }
    void AddChild(UIVariation* child) { _children.emplace_back(child); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_image", &ImageVariation::_image)
            .Value("_variations", &ImageVariation::_variations)
            .ReferenceList("_children", &ImageVariation::_children);
    }

private:
    platform::Ref<platform::Image> _image;
    std::vector<std::shared_ptr<const platform::SpriteFrame>> _variations;
    std::vector<platform::Ref<UIVariation>> _children;
};

}  // namespace UI
