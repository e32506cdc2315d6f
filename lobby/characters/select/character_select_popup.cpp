/*
 * Draws a list of characters and passes the tapped one to a callback. Show starts Open without
 * waiting for it, and the fill step of Open hands the request to SetData, which stores it and
 * draws the list. The mode buttons wired in Start come back through SetMode, which runs SetData
 * again on the stored request with another mode. A tap ends in OnClickSelected, which calls the
 * callback and then Close.
 */
#include "lobby/characters/select/character_select_popup.h"

#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "lobby/characters/select/character_list_order.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::CharacterPanel::Select {

void CharacterSelectPopup::Show(CharacterSelectType selectType, std::string selectedCharacterId, Action onClick) {
    platform::FireAndForget(Open(selectType, std::move(selectedCharacterId), std::move(onClick)), "character picker");
}

platform::Task<void> CharacterSelectPopup::Open(CharacterSelectType selectType, std::string selectedCharacterId, Action onClick) {
    // The lambda is mutable so that it can move its captured id and callback into SetData, which
    // leaves both captures spent after one run.
    auto fill = [selectType, selectedCharacterId = std::move(selectedCharacterId),
                 onClick = std::move(onClick)](CharacterSelectPopup& popup) mutable {
        popup.SetData(selectType, std::move(selectedCharacterId), std::move(onClick), CharacterListOrder::kAll);
        TutorialManager::ClearSubStep("CharacterSelectInPartsEquip_CharacterButton", true);
    };
    return UI::OpenPopup<CharacterSelectPopup>(Key, {.fill = std::move(fill)});
}

void CharacterSelectPopup::Start() {
    BasePopup::Start();
    if (auto* button = _allTypeBt.Get()) button->onClick.AddListener([this] { SetMode(CharacterListOrder::kAll); });
    if (auto* button = _pierceTypeBt.Get()) button->onClick.AddListener([this] { SetMode(CharacterListOrder::kPierce); });
    if (auto* button = _normalTypeBt.Get()) button->onClick.AddListener([this] { SetMode(CharacterListOrder::kNormal); });
}

void CharacterSelectPopup::Close() {
    TutorialManager::ClearStep(TutorialStepHelper::CharacterSelectPopupClose(), true);
    // The listeners capture this popup, so they are taken off before the base class closes it.
    for (auto* button : {_allTypeBt.Get(), _pierceTypeBt.Get(), _normalTypeBt.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::Close();
}

// SetData takes the id and callback by value, so the stored fields are copied before they are
// assigned over.
void CharacterSelectPopup::SetMode(int32_t actorMoveType) { SetData(_selectType, _selectedCharacterId, _onClick, actorMoveType); }

void CharacterSelectPopup::SetData(CharacterSelectType selectType, std::string selectedCharacterId, Action onClick, int32_t actorMoveType) {
    _selectType = selectType;
    _selectedCharacterId = std::move(selectedCharacterId);
    _onClick = std::move(onClick);
    if (auto* button = _allTypeBt.Get()) button->SetEnable(actorMoveType == CharacterListOrder::kAll, true);
    if (auto* button = _pierceTypeBt.Get()) button->SetEnable(actorMoveType == CharacterListOrder::kPierce, true);
    if (auto* button = _normalTypeBt.Get()) button->SetEnable(actorMoveType == CharacterListOrder::kNormal, true);

    // The picker has no battle-power order: any other mode lists everyone.
    const int32_t filter = actorMoveType == CharacterListOrder::kBattlePower ? CharacterListOrder::kAll : actorMoveType;
    const auto records = CharacterListOrder::Ordered(CharacterListOrder::DesignRecords(), filter);
    platform::RectTransform* root = _root.Get();
    // Without a root the request and the button looks are already updated, but the list stays as
    // it was.
    if (!root) return;
    // Everything is hidden first and only the used elements are switched on again below. After a
    // change from 10 records to 4, indexes 0 to 3 come back and the rest stay hidden.
    _elements.HideAll();
    // Each redraw plays the entrance anew, so the former sequence is ended before another replaces
    // it.
    _sequence.Kill(true);
    _sequence = platform::NewSequence();
    for (size_t i = 0; i < records.size(); ++i) {
        CharacterSelectElement* element = _elements.At(i, _element, *root);
        // A missing element ends the filling, but the layout is still rebuilt for those already
        // placed.
        if (!element) break;
        element->SetData(_selectType, records[i], records[i]->Id.value_or("") == _selectedCharacterId,
                         [this](const CharacterSelectElement::CharacterRef& character) { OnClickSelected(character); });
        element->Owner().SetActive(true);
        CharacterElementList::AppendEntrance(_sequence, *element, _fadeInTime);
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

// The callback runs while the popup is still open, and an empty callback just closes it.
void CharacterSelectPopup::OnClickSelected(const CharacterSelectElement::CharacterRef& character) {
    if (_onClick) _onClick(character);
    Close();
}

}  // namespace QARVO::Lobby::CharacterPanel::Select
