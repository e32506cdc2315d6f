/*
 * Shows or hides a tooltip's content and sets its localised text.
 */
#include "app/message_box/desc_tooltip.h"

#include "platform/ui/layout_rebuilder.h"

namespace UI {

void DescTooltip::SetActive(bool value) {
    platform::RectTransform* content = _contentRect.Get();
    if (!content) return;
    content->Owner().SetActive(value);
    // Rebuilt at once after the switch, so the layout is up to date when the call returns.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void DescTooltip::SetDesc(CodeLocale codeLocale) {
    if (QvText* desc = _desc.Get()) desc->SetLocale(codeLocale);
}

}  // namespace UI
