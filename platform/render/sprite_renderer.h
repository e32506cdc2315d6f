#pragma once

#include <memory>

#include "platform/render/world_renderer.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// A sprite placed in the world at its object's transform: centred on the object, turned by its world
// rotation and sized by its world scale, `pixelsPerUnit` sprite pixels to one world unit.
// Templates name it "SpriteRenderer".
class SpriteRenderer : public WorldRenderer {
public:
    const std::shared_ptr<const SpriteFrame>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const SpriteFrame> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // A hidden renderer stays enabled (its object keeps updating) but draws nothing.
    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    void Draw(RenderTarget& target, const WorldCamera& camera) const override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Value("sprite", &SpriteRenderer::sprite_)
            .Value("color", &SpriteRenderer::color_)
            .Value("sortingOrder", &SpriteRenderer::sortingOrder_)
            .Value("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit_)
            .Value("shown", &SpriteRenderer::shown_);
    }

private:
    std::shared_ptr<const SpriteFrame> sprite_;
    Color color_ = Color::White();
    float pixelsPerUnit_ = 100;
    bool shown_ = true;
};

}  // namespace platform
