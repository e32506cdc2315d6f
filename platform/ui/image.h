#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/enum_reflection.h"
#include "platform/render/material_look.h"
#include "platform/render/sprite_frame.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_hooks.h"

namespace platform {

// Simple: the sprite stretched over the rectangle. Sliced: a 9-slice by the sprite's border.
// Filled: the part of the sprite that the fill amount uncovers.
QARVO_ENUM(ImageType, int32_t, Simple = 0, Sliced = 1, Filled = 3)
// Horizontal and vertical fills grow from one edge; a radial fill sweeps around the centre.
QARVO_ENUM(FillMethod, int32_t, Horizontal = 0, Vertical = 1, Radial360 = 4)

// A sprite (or, without one, a plain rectangle) in the graphic's colour. Fill origins: horizontal 0
// left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<const SpriteFrame>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const SpriteFrame> sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod Method() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // nullptr draws the sprite as it is.
    const MaterialLook* Material() const { return material_; }
    void SetMaterial(const MaterialLook* material) { material_ = material; }

    void Draw(const UiDrawContext& context) override;

    // The sprite's size; a sliced image would like at least its border.
    float MinWidth() const override;
    float MinHeight() const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        Graphic::DeclareFields(fields);
        fields.Property("sprite", &Image::Sprite, &Image::SetSprite)
            .Value("imageType", &Image::type_)
            .Value("fillMethod", &Image::fillMethod_)
            .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
            .Value("fillOrigin", &Image::fillOrigin_)
            .Value("fillClockwise", &Image::fillClockwise_)
            .Value("preserveAspect", &Image::preserveAspect_)
            .Property("material", &Image::Material, &Image::SetMaterial);
    }

private:
    void DrawPlain(const UiDrawContext& context, const Rect& uiRect, Color tint) const;
    // The `source` part of the sprite over the rectangle; a plain rectangle when there is no sprite.
    void DrawPart(const UiDrawContext& context, const Rect& uiRect, const Rect& source, Color tint) const;
    void DrawFilled(const UiDrawContext& context, const Rect& uiRect, Color tint) const;
    void DrawRadial(const UiDrawContext& context, const Rect& uiRect, Color tint) const;
    Rect AspectFitted(const Rect& uiRect) const;

    std::shared_ptr<const SpriteFrame> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    const MaterialLook* material_ = nullptr;
};

}  // namespace platform
