#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout_hooks.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Overrides the sizes its node would like, for the layout group above it: a spacer of a fixed
// height, a row that takes the spare room (flexible), or a node the group leaves alone
// (IgnoreLayout). A negative size means "not given", so the node's other elements (an image, a
// text) still say. Its priority (2) is above theirs, so a value it gives wins.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr int kPriority = 2;

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { Set(minWidth_, value); }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    int LayoutPriority() const override { return kPriority; }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
            .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
            .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
            .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
            .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
            .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
            .Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
    }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void Set(float& field, float value);
    void MarkDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
};

}  // namespace platform
