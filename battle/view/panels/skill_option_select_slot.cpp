/*
 * Runs one reel: it is given a click callback, card pictures and an option, steps its strip call
 * by call and then reveals the texts. The button's interactable flag doubles as the reel's state:
 * HideSkillText turns it off, and ShowSkillText turns it on only when there is an option. A tap
 * passes the stored option to the callback through a plain pointer, so the option must outlive the
 * showing.
 */
#include "battle/view/panels/skill_option_select_slot.h"

#include <string>

#include "data/battle_records/options/option_data.h"
#include "platform/core/enum_reflection.h"
#include "ui/sprites/constant.h"

namespace QARVO::Play::View {
namespace {

std::string Stars(OptionType tier) {
    switch (tier) {
        case OptionType::Tier_2:
            return "★★";
        case OptionType::Tier_3:
            return "★★★";
        default:
            return "★";
    }
}

}  // namespace

void SkillOptionSelectSlot::Awake() {
    if (!_button) return;
    // The listener holds a Ref and looks it up on each click, so a click that comes after the reel
    // is gone does nothing.
    platform::Ref<SkillOptionSelectSlot> self(this);
    _button->onClick.AddListener([self] {
        if (SkillOptionSelectSlot* slot = self.Get()) slot->OnClick_Select();
    });
}

void SkillOptionSelectSlot::Init(OnClick callback) {
    _onClick = std::move(callback);
    HideSkillText();
}

void SkillOptionSelectSlot::SetTextsShown(bool shown) {
    if (_name) _name->Owner().SetActive(shown);
    if (_desc) _desc->Owner().SetActive(shown);
    if (_tier) _tier->Owner().SetActive(shown);
}

void SkillOptionSelectSlot::HideSkillText() {
    if (_button) _button->SetInteractable(false);
    SetTextsShown(false);
}

void SkillOptionSelectSlot::ShowSkillText() {
    if (!_selectedOption) {
        HideSkillText();
        return;
    }
    if (_button) _button->SetInteractable(true);
    if (_name) _name->SetText(Stars(_selectedOption->OptionType));
    if (_desc) _desc->SetLocale(_selectedOption->Desc());
    // The tier badge keeps its template look when the in-game atlas has no sprite for the tier.
    if (_tier) {
        if (auto sprite = UI::Constant::GetIngameSprite(platform::EnumName(_selectedOption->OptionType))) _tier->SetSprite(std::move(sprite));
    }
    SetTextsShown(true);
}

void SkillOptionSelectSlot::ResetSlotObjectPanel() {
    if (_slotObject) _slotObject->SetAnchoredPosition({0, 0});
}

void SkillOptionSelectSlot::SetSkillImage(int index, std::shared_ptr<const platform::SpriteFrame> sprite) {
    if (index < 0 || index >= static_cast<int>(_slotSpirtes.size())) return;
    if (platform::Image* image = _slotSpirtes[static_cast<size_t>(index)].Get()) image->SetSprite(std::move(sprite));
}

// Each call lowers the strip by a quarter of its height and lifts it by three heights once it
// drops under a quarter. With height 100, y goes 0, 275, 250 and so on to 25, then 300, so the
// places repeat every 12 calls.
void SkillOptionSelectSlot::MoveSlot() {
    platform::RectTransform* strip = _slotObject.Get();
    if (!strip) return;
    const float height = strip->Size().y;
    platform::Vector2 position = strip->AnchoredPosition();
    position.y -= height * 0.25f;
    if (position.y < height * 0.25f) position.y += 3 * height;
    strip->SetAnchoredPosition(position);
}

void SkillOptionSelectSlot::OnClick_Select() {
    if (_selectedOption && _onClick && IsSelectable()) _onClick(*_selectedOption);
}

}  // namespace QARVO::Play::View
