/*
 * Draws one character's slot from the player's own records and reports taps with the id it was
 * given. SetData redraws everything, while SetSelected touches only the highlight, so moving the
 * selection needs no new lookup.
 */
#include "lobby/characters/info/character_info_mini_slot.h"

#include <utility>

#include "platform/scene/set_active.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::CharacterPanel::Info {

void CharacterInfoMIniSlot::Awake() {
    if (platform::Button* button = _button.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void CharacterInfoMIniSlot::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

void CharacterInfoMIniSlot::SetData(const std::string& id, const std::string& selectedId, Callback onClick) {
    _onClick = std::move(onClick);
    _characterId = id;
    const auto owned = MyInfo::Characters().Get(id);
    platform::Image& portrait = *_characterImage;
    portrait.SetColor(owned ? platform::Color::White() : UI::ColorConstant::Gray);
    Common::RankElement* stars = _rankElement.Get();
    // Without an owned record the rank falls back to 0, for the stars here and for the choice of
    // sprite below.
    if (stars) stars->SetData(owned ? owned->Rank : 0, 0);
    UI::Constant::SetCharacterSprite(portrait, id, owned ? owned->Rank : 0);
    // Needs _characterId to be set already, since SetSelected leaves the highlight as it is for a
    // slot without an id.
    SetSelected(selectedId);
    const bool inParty = owned && owned->IsEquipped();
    SetActive(_grEquipped.Get(), inParty);
    if (inParty) {
        if (QvText* slot = _equippedSlot.Get()) slot->SetText(std::to_string(owned->EquippedSlot));
    }
    // inParty comes first in the condition, so owned is not dereferenced when the player has no
    // such character.
    if (RedDot::RedDotView* mark = _redDotView.Get()) mark->Active(inParty && owned->CanRankUp(false));
}

void CharacterInfoMIniSlot::SetSelected(const std::string& selectedId) {
    if (_characterId.empty()) return;
    SetActive(_selected.Get(), _characterId == selectedId);
}

bool CharacterInfoMIniSlot::IsSelected() const {
    // The highlight object's active flag is itself the state; without that object the slot counts
    // as not selected.
    const platform::SceneObject* selected = _selected.Get();
    return selected && selected->ActiveSelf();
}

bool CharacterInfoMIniSlot::IsRankUpMarked() const {
    const RedDot::RedDotView* mark = _redDotView.Get();
    return mark && mark->IsLit();
}

void CharacterInfoMIniSlot::OnClick() {
    if (_onClick) _onClick(_characterId);
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
