#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"
#include "platform/scene/component.h"
#include "platform/ui/layout_hooks.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Unconstrained: the fitter leaves that axis alone. MinSize and PreferredSize: the node takes the
// minimum or preferred size that its layout elements (a group, a text) give.
QARVO_ENUM(FitMode, int32_t, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

// Sizes its own node to what the node's content would like, in each axis as its fit mode says: a
// scroll view's content that grows with its layout group, a label that grows with its text. The size
// changes around the node's pivot, its anchors unchanged. It runs in the layout passes, before the
// node's layout group places the children.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode fit);
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override { Fit(RectAxis::Horizontal); }
    void SetLayoutVertical() override { Fit(RectAxis::Vertical); }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
            .Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
    }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void SetFit(RectAxis axis, FitMode fit);
    void Fit(RectAxis axis);
    void MarkDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform
