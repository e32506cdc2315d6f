/*
 * Shows the party member standing in this component's own slot type and passes clicks on with that
 * slot type. Both SetData forms store the callback, set the highlight and read the party again, so
 * a party change shows only after another SetData.
 */
#include "lobby/characters/select/character_mini_slot.h"

#include <utility>

#include "platform/scene/set_active.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"


void CharacterMiniSlot::Awake() {
    if (platform::Button* button = _button.Get()) button->onClick.AddListener([this] { OnClick_Slot(); });
}

void CharacterMiniSlot::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

void CharacterMiniSlot::SetData(Action onClick) {
    _onClick = std::move(onClick);
    SetActive(_selected.Get(), true);
    SetActive(_hide.Get(), false);
    ShowPortrait();
}

void CharacterMiniSlot::SetData(CharacterSlotType selectedSlotType, Action onClick) {
    _onClick = std::move(onClick);
    SetActive(_selected.Get(), selectedSlotType == _slotType);
    // The exact opposite of the line above, so a slot is either highlighted or dimmed.
    SetActive(_hide.Get(), selectedSlotType != _slotType);
    ShowPortrait();
}

void CharacterMiniSlot::ShowPortrait() {
    platform::Image* portrait = _characterImage.Get();
    if (!portrait) return;
    const auto member = MyInfo::EquippedCharacters().Get(static_cast<uint8_t>(_slotType));
    // An empty slot hides the portrait object, so a sprite from an earlier fill does not remain
    // visible.
    portrait->Owner().SetActive(member != nullptr);
    if (member) UI::Constant::SetCharacterSprite(*portrait, member->Id, member->Rank);
}

void CharacterMiniSlot::OnClick_Slot() {
    // A click before SetData, or with an empty callback, does nothing.
    if (_onClick) _onClick(_slotType);
}
