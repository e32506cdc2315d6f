/*
 * Draws the party slots and the character list, and turns taps into equip and unequip requests.
 * SetData is the single drawing path: opening, the mode buttons and both event handlers go through
 * it. Taps change no party data here; OnClickSelected and OnClickMiniSlot call the installed
 * request hooks, and the screen follows once an event reaches OnEquipCharacter or
 * OnEnhanceCharacter. The mode of the last draw is kept in _actorMoveType, so a redraw caused by
 * an event keeps the player's chosen order.
 */
#include "lobby/characters/select/character_setup_popup.h"

#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "foundation/locale/code_locale.h"
#include "lobby/characters/character_requests.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/party_change_notice.h"
#include "lobby/characters/select/character_list_order.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::CharacterPanel::Select {
namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;
using QARVO::EventDisp::OnEquipCharacterParam;
using QARVO::EventDisp::OnEnhanceCharacterParam;

// The message is dropped when no panel instance exists.
void Toast(CodeLocale code) {
    if (auto* panel = Common::SystemMessagePanel::Instance()) panel->PushMessage(code);
}

// Accepts null because the mode buttons are optional references.
void ShowModeLook(UI::QvButton* button, bool selected) {
    if (button) button->SetEnable(selected, true);
}

}  // namespace

void CharacterSetupPopup::Show() { platform::FireAndForget(Open(), "character setup popup"); }

platform::Task<void> CharacterSetupPopup::Open() {
    return UI::OpenPopup<CharacterSetupPopup>(Key, {.fill = [](CharacterSetupPopup& popup) {
                                                  popup.SetData(CharacterListOrder::kAll);
                                                  // Cleared after SetData, so the list has been drawn
                                                  // by the time the tutorial step ends.
                                                  TutorialManager::ClearStep(TutorialStepHelper::CharacterSetupPopup(), true);
                                              }});
}

void CharacterSetupPopup::Start() {
    BasePopup::Start();
    if (auto* button = _allTypeBt.Get()) button->onClick.AddListener([this] { SetData(CharacterListOrder::kAll); });
    if (auto* button = _pierceTypeBt.Get()) button->onClick.AddListener([this] { SetData(CharacterListOrder::kPierce); });
    if (auto* button = _normalTypeBt.Get()) button->onClick.AddListener([this] { SetData(CharacterListOrder::kNormal); });
    if (auto* button = _battlePowerBt.Get()) button->onClick.AddListener([this] { SetData(CharacterListOrder::kBattlePower); });
}

void CharacterSetupPopup::Close() {
    // The listeners hold this popup, so they go before the base class closes it.
    for (auto* button : {_allTypeBt.Get(), _pierceTypeBt.Get(), _normalTypeBt.Get(), _battlePowerBt.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::Close();
}

const EventHandlerList& CharacterSetupPopup::Handlers() const {
    // Built once and shared by all instances: it holds member function pointers and no particular
    // popup.
    static const EventHandlerList handlers = EventHandlerList()
                                                 .On(EventDpType::OnEquipCharacter, &CharacterSetupPopup::OnEquipCharacter)
                                                 .On(EventDpType::OnEnhanceCharacter, &CharacterSetupPopup::OnEnhanceCharacter);
    return handlers;
}

void CharacterSetupPopup::SetData(int32_t actorMoveType) {
    _actorMoveType = actorMoveType;
    for (const auto& slot : _characterMiniSlots) {
        // The slot callback is set again on every draw, and the slot reports its own type when
        // tapped.
        if (CharacterMiniSlot* live = slot.Get()) live->SetData([this](CharacterSlotType type) { OnClickMiniSlot(type); });
    }
    ShowModeLook(_allTypeBt.Get(), actorMoveType == CharacterListOrder::kAll);
    ShowModeLook(_pierceTypeBt.Get(), actorMoveType == CharacterListOrder::kPierce);
    ShowModeLook(_normalTypeBt.Get(), actorMoveType == CharacterListOrder::kNormal);
    ShowModeLook(_battlePowerBt.Get(), actorMoveType == CharacterListOrder::kBattlePower);

    const auto records = CharacterListOrder::Ordered(CharacterListOrder::DesignRecords(), actorMoveType);
    platform::RectTransform* root = _root.Get();
    if (!root) return;
    _elements.HideAll();
    // The entrance plays only on the first complete draw. _endSequence turns true after the loop,
    // so later mode changes and event redraws show the elements without it. A draw that stops
    // early for want of a root leaves the flag false, and the entrance is still to come.
    if (!_endSequence) _sequence = platform::NewSequence();
    for (size_t i = 0; i < records.size(); ++i) {
        CharacterSelectElement* element = _elements.At(i, _element, *root);
        if (!element) break;
        const std::string id = records[i]->Id.value_or("");
        // The third argument marks party members here, where the picker passes its preselected
        // character.
        element->SetData(CharacterSelectType::CharacterInfo, records[i], MyInfo::IsEquippedCharacter(id),
                         [this](const CharacterSelectElement::CharacterRef& character) { OnClickSelected(character); });
        element->Owner().SetActive(true);
        if (!_endSequence) CharacterElementList::AppendEntrance(_sequence, *element, _fadeInTime);
    }
    _endSequence = true;
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

CharacterMiniSlot* CharacterSetupPopup::GetMiniSlot(int32_t index) const {
    // The negative check comes first because the cast would turn -1 into a huge index. With three
    // slots, 0 to 2 are in range and 3 gives null; an unset reference in range also gives null.
    if (index < 0 || static_cast<size_t>(index) >= _characterMiniSlots.size()) return nullptr;
    return _characterMiniSlots[static_cast<size_t>(index)].Get();
}

CharacterSelectElement* CharacterSetupPopup::GetCharacterElement(const std::string& characterId) const {
    return _elements.Find(characterId);
}

// Decides by the state of the tapped character: a placeholder gives a message, a party member
// opens its information, and one outside the party asks for a free slot.
void CharacterSetupPopup::OnClickSelected(const CharacterSelectElement::CharacterRef& character) {
    if (!character) return;
    if (!character->HasCharacter()) {
        Toast(CodeLocale::Service_UI_CharacterSetup_NoCharacter);
        return;
    }
    // The record is fetched again by id, so the slot is read from the player's current data and
    // not from what the list entry was drawn with.
    const auto owned = MyInfo::Characters().Get(character->Id);
    if (owned->IsEquipped()) {
        Info::CharacterInfoPopup::Show(static_cast<CharacterSlotType>(owned->EquippedSlot), owned->Id);
        return;
    }
    const uint8_t slot = MyInfo::GetEmptyCharacterSlot();
    // 0 means that no slot is free, so it must not reach the equip request as a slot number.
    if (slot == 0) {
        Toast(CodeLocale::Service_UI_CharacterSetup_NoEmptySlot);
        return;
    }
    // The hook may be unset, in which case the tap does nothing. The list is left alone here
    // because the party has not changed yet.
    if (auto& equip = CharacterRequests::Installed().EquipCharacter) equip(owned, slot);
}

void CharacterSetupPopup::OnClickMiniSlot(CharacterSlotType slot) {
    const auto key = static_cast<uint8_t>(slot);
    // A tap on an empty slot sends no request and shows no message.
    if (!MyInfo::EquippedCharacters().Get(key)) return;
    if (auto& unequip = CharacterRequests::Installed().UnEquipCharacter) unequip(key);
}

void CharacterSetupPopup::OnEquipCharacter(std::shared_ptr<OnEquipCharacterParam> param) {
    // The redraw happens even without a parameter; only the announcement needs its contents.
    SetData(_actorMoveType);
    if (param) AnnouncePartyChange(*param);
}

// The parameter is ignored because the whole list is drawn again from current data.
void CharacterSetupPopup::OnEnhanceCharacter(std::shared_ptr<OnEnhanceCharacterParam>) { SetData(_actorMoveType); }

}  // namespace QARVO::Lobby::CharacterPanel::Select
