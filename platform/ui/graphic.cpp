/*
 * Stores a graphic's colour and tests touches against its node's rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/rect_transform.h"

namespace platform {

void Graphic::SetColor(Color color) {
    // Setting the colour it already has does not run OnColorChanged.
    if (color == color_) return;
    color_ = color;
    OnColorChanged();
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::IsHitAt(Vector2 uiPoint) const {
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsWorldPoint(uiPoint);
}

}  // namespace platform
