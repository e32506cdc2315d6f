#include "platform/ui/layout_element.h"

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == ignoreLayout_) return;
    ignoreLayout_ = ignore;
    MarkDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    MarkDirty();
}

void LayoutElement::MarkDirty() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !Owner().ActiveInHierarchy()) return;
    // What the node would like concerns the group above it, so the rebuild starts from the parent.
    RectTransform* parent = rect->ParentRect();
    LayoutRebuilder::MarkLayoutForRebuild(parent ? *parent : *rect);
}

}  // namespace platform
