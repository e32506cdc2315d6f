#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/vertical_layout_group.h"

namespace UI {

// Sizes a list cell's own rectangle to the inside of its parent's vertical layout (the parent's size
// less the layout's padding), for cells whose content decides only the other axis.
class ForceUpdateChildUI : public platform::Component {
public:
    void UpdateWidth(platform::RectTransform* parentRect);
    void UpdateHeight(platform::RectTransform* parentRect);
    // UpdateWidth against the nearest vertical layout group above.
    void UpdateUI();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rect", &ForceUpdateChildUI::_rect);
    }

private:
    // False when the parent has no vertical layout group or the own rectangle is missing.
    bool Prepare(platform::RectTransform* parentRect);

    platform::Ref<platform::RectTransform> _rect;
    platform::Ref<platform::RectTransform> _parentRect;
    platform::Ref<platform::VerticalLayoutGroup> _layoutGroup;
};

}  // namespace UI
