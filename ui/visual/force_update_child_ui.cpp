/*
 * Fits the component's rectangle to the inner width or height of a parent with a vertical layout.
 * Both size methods go through Prepare, which keeps the parent and its layout and looks them up
 * again only when the parent changes or a reference is empty. UpdateUI finds the parent by walking
 * up the hierarchy.
 */
#include "ui/visual/force_update_child_ui.h"

namespace UI {

bool ForceUpdateChildUI::Prepare(platform::RectTransform* parentRect) {
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    if (!_parentRect || !_layoutGroup || _parentRect.Get() != parentRect) {
        if (!parentRect) return false;
        _parentRect = platform::Ref<platform::RectTransform>(parentRect);
        _layoutGroup = platform::Ref<platform::VerticalLayoutGroup>(parentRect->Owner().GetComponent<platform::VerticalLayoutGroup>());
        if (!_layoutGroup || !_rect) return false;
        _rect->SetPivot({0, 1});
    }
    return _rect && _layoutGroup;
}

void ForceUpdateChildUI::UpdateWidth(platform::RectTransform* parentRect) {
    if (!Prepare(parentRect)) return;
    const auto& padding = _layoutGroup->Padding();
    // A parent 600 wide with paddings of 20 and 30 gives a width of 550.
    const float width = _parentRect->Size().x - static_cast<float>(padding.left + padding.right);
    _rect->SetSizeWithCurrentAnchors(platform::RectAxis::Horizontal, width);
}

void ForceUpdateChildUI::UpdateHeight(platform::RectTransform* parentRect) {
    if (!Prepare(parentRect)) return;
    const auto& padding = _layoutGroup->Padding();
    const float height = _parentRect->Size().y - static_cast<float>(padding.top + padding.bottom);
    _rect->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, height);
}

void ForceUpdateChildUI::UpdateUI() {
    // Starts above the own object, so a layout group on the cell itself is not taken; with none
    // above, the size stays.
    for (platform::SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        if (above->GetComponent<platform::VerticalLayoutGroup>()) {
            UpdateWidth(above->GetComponent<platform::RectTransform>());
            return;
        }
    }
}

}  // namespace UI
