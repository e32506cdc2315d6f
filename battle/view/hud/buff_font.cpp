/*
 * Fills and resets the buff caption, which Show prepares but leaves for its owner to activate.
 */
#include "battle/view/hud/buff_font.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/layout_rebuilder.h"

namespace QARVO::Play::View {

void BuffFont::Awake() {
    // Show may run before the first Awake; without this check, waking would blank the new text and
    // hide the caption again.
    if (_shown) return;
    if (QvText* text = _text.Get()) text->SetText("");
    Owner().SetActive(false);
}

void BuffFont::Show(const std::string& message) {
    if (message.empty()) return;
    _shown = true;
    if (QvText* text = _text.Get()) text->SetLocale(message);
    if (platform::Image* up = _upImage.Get()) up->Owner().SetActive(message.find("_Up") != std::string::npos);
    if (platform::Image* down = _downImage.Get()) down->Owner().SetActive(message.find("_Down") != std::string::npos);
    // Text and arrows change the content's size, so the layout is rebuilt after both are set.
    if (platform::RectTransform* content = _contentRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    GetTransform().SetLocalScale({1, 1, 1});
    if (platform::Animator* animator = _animator.Get()) animator->Play(State_Default, 0);
}

}  // namespace QARVO::Play::View
