#pragma once

#include "platform/render/color.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"
#include "platform/ui/ui_draw_context.h"

namespace platform {

class RectTransform;

// Base of everything the UI draws on its node's rectangle (images, texts). A graphic with
// RaycastTarget takes the touches that land on its rectangle, so that the handlers on its node and
// above it receive them; one without lets them through.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // nullptr when the object has none (the graphic then draws nothing and takes no touches).
    RectTransform* GetRectTransform() const;

    // Draws with the canvas groups' alpha in `context`; called in drawing order by the UI.
    virtual void Draw(const UiDrawContext& context) = 0;
    // Whether a touch at this UI point lands on it: inside its rectangle unless a graphic says otherwise.
    virtual bool IsHitAt(Vector2 uiPoint) const;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("color", &Graphic::GetColor, &Graphic::SetColor).Value("raycastTarget", &Graphic::raycastTarget_);
    }

protected:
    virtual void OnColorChanged() {}

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace platform
