/*
 * Shows, hides and fills a help bubble through its content rectangle and its text.
 */
#include "ui/message_box/desc_tooltip.h"

#include "platform/ui/layout_rebuilder.h"

namespace UI {

void DescTooltip::SetActive(bool value) {
    platform::RectTransform* content = _contentRect.Get();
    if (!content) return;
    content->Owner().SetActive(value);
    // The rebuild comes after the switch, so it works on the new active state.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

bool DescTooltip::IsShown() const {
    const platform::RectTransform* content = _contentRect.Get();
    return content && content->Owner().ActiveSelf();
}

void DescTooltip::SetDesc(CodeLocale codeLocale) {
    if (QvText* desc = _desc.Get()) desc->SetLocale(codeLocale);
}

}  // namespace UI
