/*
 * Draws one entry of a character list from a design record and the player's own character of the
 * same id. SetData first resets what an earlier fill may have left, since entries are reused, and
 * then ShowOwned adds the parts that only an owned character has. The resulting character_ is what
 * the click callback, the information button and the new mark work with.
 */
#include "lobby/characters/select/character_select_element.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/battle_records/actors/character_data.h"
#include "foundation/extensions/number_text.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "platform/format/format.h"
#include "platform/scene/set_active.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::CharacterPanel::Select {
namespace {


platform::Color GlowOf(const CharacterData& record) {
    const auto& glow = record.BackGlowColor;
    return platform::Color::FromBytes(glow.r, glow.g, glow.b, glow.a);
}

}  // namespace

void CharacterSelectElement::Awake() {
    if (platform::Button* button = _bt.Get()) {
        button->onClick.AddListener([this] {
            // Both are read at click time, so a later SetData or SetCharacter takes effect without
            // registering the listener again.
            if (_onClick && character_) _onClick(character_);
        });
    }
    if (platform::Button* info = _infoBt.Get()) info->onClick.AddListener([this] { OnClick_Info(); });
}

void CharacterSelectElement::OnDestroy() {
    // The listeners capture this component, so they are removed when it is destroyed.
    if (platform::Button* button = _bt.Get()) button->onClick.RemoveAllListeners();
    if (platform::Button* info = _infoBt.Get()) info->onClick.RemoveAllListeners();
}

void CharacterSelectElement::SetData(CharacterSelectType selectType, const CharacterData* characterInfo, bool isSelected, Action onClick) {
    if (!characterInfo) {
        // Without a record the entry only turns invisible; the stored character and callback are
        // left as they were.
        SetEmpty(true);
        return;
    }
    SetEmpty(false);
    const std::string id = characterInfo->Id.value_or("");
    character_ = MyInfo::Characters().Get(id);
    const bool owned = character_ != nullptr;
    // A character that is not owned gets a local record with its id, so that clicks and the
    // information button still have a character to pass on. Level -1 tells it apart from an owned
    // one.
    if (!owned) {
        character_ = std::make_shared<QARVO::Model::DB::Character>(id);
        character_->Level = -1;
    }
    SetActive(_grSelectedBG.Get(), isSelected);
    SetActive(_grEquippedSlot.Get(), owned && character_->IsEquipped());
    if (QvText* slot = _equippedSlotText.Get()) slot->SetText(std::to_string(character_->EquippedSlot));
    _onClick = std::move(onClick);

    SetActive(_rankElement, owned);
    SetActive(_levelText, owned);
    // Made transparent first; only ShowOwned gives it a colour, so a reused entry does not keep
    // the glow of its last character.
    if (platform::Image* glow = _backGlowImage.Get()) glow->SetColor(platform::Color::White().WithAlpha(0));
    if (QvText* name = _nameText.Get()) name->SetLocale(characterInfo->Name());
    if (platform::Image* portrait = _characterImage.Get()) {
        // A character that is not owned has no rank of its own and is drawn with its rank 1
        // sprite, tinted grey.
        UI::Constant::SetCharacterSprite(*portrait, id, owned ? character_->Rank : 1);
        portrait->SetColor(owned ? platform::Color::White() : UI::ColorConstant::Gray);
    }
    // For an owned character exactly one of the two lower areas shows, battle power or gear; for
    // others both stay hidden.
    SetActive(_grBattlePower.Get(), owned && selectType == CharacterSelectType::CharacterInfo);
    SetActive(_characterEquipmentView, owned && selectType != CharacterSelectType::CharacterInfo);
    // Off by default; ShowOwned may turn it on again, and only in the CharacterInfo list.
    if (RedDot::RedDotView* mark = _redDotView.Get()) mark->Active(false);
    if (owned) ShowOwned(selectType, *characterInfo);
}

void CharacterSelectElement::ShowOwned(CharacterSelectType selectType, const CharacterData& record) {
    const QARVO::Model::DB::Character& character = *character_;
    // Fills only the area that SetData left visible for this list type.
    switch (selectType) {
        case CharacterSelectType::CharacterInfo:
            if (RedDot::RedDotView* mark = _redDotView.Get()) mark->Active(ShowsNewMark());
            if (QvText* power = _battlePower.Get()) {
                power->SetText(Extensions::ToCommaString(Common::CharacterStatManager::Instance().GetDps(&character)));
            }
            break;
        case CharacterSelectType::Parts:
            // The gear views get a callback that does nothing, so this entry does not react
            // through it.
            if (auto* view = _characterEquipmentView.Get()) view->SetEquipmentData(character, [](const auto&) {}, false, false);
            break;
        case CharacterSelectType::Rune:
            if (auto* view = _characterEquipmentView.Get()) view->SetRuneData(character, [](const auto&) {}, false, false);
            break;
        case CharacterSelectType::Relic:
            if (auto* view = _characterEquipmentView.Get()) view->SetRelicData(character, [](const auto&) {}, false, false);
            break;
    }
    if (Common::RankElement* rank = _rankElement.Get()) rank->SetData(character.Rank, 5);
    if (QvText* level = _levelText.Get()) level->SetText(Extensions::ToLevelString(character.Level));
    if (platform::Image* glow = _backGlowImage.Get()) glow->SetColor(GlowOf(record));
}

bool CharacterSelectElement::ShowsNewMark() const {
    if (!character_ || !character_->HasCharacter()) return false;
    // The stored list defaults to empty, in which case each character that passes the check above
    // counts as new. With "A" stored, "A" shows no mark and "B" does.
    const auto seen = PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::EquippedCharacterIds, {});
    return std::find(seen.begin(), seen.end(), character_->Id) == seen.end();
}

void CharacterSelectElement::SetEmpty(bool empty) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(empty ? 0 : 1);
        // Alpha 0 only stops the drawing; these two flags also keep the invisible entry from
        // catching clicks.
        group->SetBlocksRaycasts(!empty);
        group->SetInteractable(!empty);
    }
    SetActive(_grCharacter.Get(), !empty);
    if (RedDot::RedDotView* mark = _redDotView.Get()) mark->Active(false);
}

void CharacterSelectElement::OnClick_Info() {
    if (!character_) return;
    // Hides only the view and leaves the stored list alone; the next SetData works the mark out
    // again.
    if (RedDot::RedDotView* mark = _redDotView.Get()) mark->Active(false);
    // The slot passed is the same for every entry; the id says which character is meant.
    Info::CharacterInfoPopup::Show(CharacterSlotType::Slot1, character_->Id);
}

}  // namespace QARVO::Lobby::CharacterPanel::Select
