/*
 * Runs the popup in which a character's parts, runes or relics are put on, taken off and levelled.
 * SetData leads through ShowCharacter to RefreshData, which redraws the worn slots, the list, the
 * battle power and the stock count. A tap on a piece goes to ShowEquipmentInfo, and the buttons of
 * the detail panel go on to GearCalls. The calls' results are not drawn at once: the bus events
 * bring them back through OnEquipEquipment or OnGrown, which refresh with the current filter.
 * _character, _selected and _selectedType carry the state between these steps.
 */
#include "lobby/characters/gear/gear_equip_popup.h"

#include <type_traits>
#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/equipment_info.h"
#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/rich_text.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "player/growth/equipment_helper.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Gear {

using Extensions::ToGrayColorString;
using Extensions::ToLevelString;

// Takes a pointer to a member, so callers name a sound by its field and the table is read only
// when the sound is played. If the table is absent, an empty string is passed on instead of
// reading through null.
void PlayGearSound(std::string UISoundInfo::*sound) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    ::UI::UISoundHelper::PlayAndForget(sounds ? (*sounds).*sound : std::string());
}

std::string StockCountText(size_t unworn) {
    std::string count = std::to_string(unworn);
    // Only a count above the limit is coloured. If the limit were 300, 300 pieces would give a
    // plain "300/300", while 301 would put the 301 in the shortage colour and leave "/300"
    // uncoloured.
    if (unworn > kStockLimit) count = "<color=" + UI::ColorConstant::NotEnoughColor().ToHex() + ">" + count + "</color>";
    return count + "/" + std::to_string(kStockLimit);
}

std::string DuplicateRelicText(const Model::DB::Character& character, const Model::DB::Relic& relic) {
    const auto* characterInfo = character.Info();
    const auto* relicInfo = relic.Info();
    // A missing design record falls back to the raw Id, so the toast still names both the
    // character and the relic.
    const std::string characterName = characterInfo ? LocaleManager::Instance().Get(characterInfo->Name()) : character.Id;
    const std::string relicName = relicInfo ? LocaleManager::Instance().Get(relicInfo->Name()) : relic.Id;
    return characterName + "(" + relicName + ")";
}

// Compares CommonId instead of Serial, so a different piece with the same CommonId counts as a
// duplicate. Returns null if the relic has no design record, the character has no worn list, or
// nothing matches; worn pieces without a record are skipped.
std::shared_ptr<Model::DB::Relic> WornRelicOfKind(const std::string& characterId, const Model::DB::Relic& relic) {
    const auto* info = relic.Info();
    const auto worn = WornBy<RelicKind>(characterId);
    if (!info || !worn) return nullptr;
    for (const auto& piece : worn->Values()) {
        const auto* wornInfo = piece ? piece->Info() : nullptr;
        if (wornInfo && wornInfo->CommonId == info->CommonId) return piece;
    }
    return nullptr;
}

template <class Kind>
void GearEquipPopup<Kind>::Wire(const platform::Ref<UI::QvButton>& button, std::function<void()> action) {
    // An unset button is skipped, so callers need not test the optional ones. Each button that
    // gets a listener is also remembered in wired_, which is how Unwire finds it.
    if (!button) return;
    button->onClick.AddListener(std::move(action));
    wired_.push_back(button);
}

template <class Kind>
void GearEquipPopup<Kind>::Start() {
    ::UI::BasePopup::Start();
    // The index itself becomes the filter, so the order of _sortingButtons must follow the values
    // of Filter: button 0 selects the filter with value 0, button 1 the one with value 1.
    for (size_t i = 0; i < _sortingButtons.size(); ++i) {
        Wire(_sortingButtons[i], [this, i] { OnClick_Sorting(static_cast<Filter>(i)); });
    }
    // These buttons report a StatusType of their own instead of relying on their position. The
    // cast works because a rune filter and a StatusType share their numeric values, which
    // OnClick_AutoEquip uses in the other direction.
    for (const auto& button : _runeSortingButtons) {
        if (button) button->Init([this](StatusType type) { OnClick_Sorting(static_cast<Filter>(type)); });
    }
    Wire(_showSortingGr, [this] { OnClick_ShowSorting(); });
    Wire(_unEquipAllBt, [this] { OnClick_UnEquipAll(); });
    Wire(_autoEquipBt, [this] { OnClick_AutoEquip(); });
    Wire(_enhanceBt, [this] { OnClick_Enhance(); });
    Wire(_characterPrevBt, [this] { OnClick_Prev(); });
    Wire(_characterNextBt, [this] { OnClick_Next(); });
    Wire(_characterSelectBt, [this] { OnClick_CharacterSelect(); });
    Wire(_partsBt, [this] { OnClick_Tab(IShortcutScreens::Gear::Parts); });
    Wire(_runeBt, [this] { OnClick_Tab(IShortcutScreens::Gear::Rune); });
    Wire(_relicBt, [this] { OnClick_Tab(IShortcutScreens::Gear::Relic); });
    // The cancel button belongs to the slot panel and comes as a plain pointer. Wrapped in a Ref
    // it passes the same null test in Wire as the popup's own buttons.
    if (_equipPanel) Wire(platform::Ref<UI::QvButton>(_equipPanel->CancelButton()), [this] { OnClick_CancelEquip(); });
}

template <class Kind>
void GearEquipPopup<Kind>::OnDisable() {
    Unwire();
    ::UI::BasePopup::OnDisable();
}

template <class Kind>
void GearEquipPopup<Kind>::Unwire() {
    // The listeners capture this, so they must not outlast the popup's use. RemoveAllListeners
    // empties the button's whole list, including anything other code has added to it. The Ref test
    // skips buttons that are already gone.
    for (const auto& button : wired_) {
        if (button) button->onClick.RemoveAllListeners();
    }
    wired_.clear();
}

template <class Kind>
const EventDisp::EventHandlerList& GearEquipPopup<Kind>::Handlers() const {
    using EventDisp::EventDpType;
    // Built on the first call and then shared by all popups of the same Kind, since each
    // instantiation of the template has its own static. It holds member pointers and no instance,
    // so sharing it is possible.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::OnEquipEquipment, &GearEquipPopup::OnEquipEquipment)
                                                            .On(EventDpType::OnEnhanceEquipment, &GearEquipPopup::OnEnhanceEquipment)
                                                            .On(EventDpType::OnAmplifyingEquipment, &GearEquipPopup::OnAmplifyingEquipment);
    return handlers;
}

template <class Kind>
void GearEquipPopup<Kind>::SetData(const CharacterRef& character, bool fade) {
    // The passed character serves only for its Id; what is shown is the record in the player's
    // collection. A null character, or one that the collection does not have, closes the popup
    // instead of leaving it without a subject.
    CharacterRef cached = character ? MyInfo::Characters().Get(character->Id) : nullptr;
    if (!cached) {
        Close();
        return;
    }
    ShowCharacter(cached, fade);
}

template <class Kind>
void GearEquipPopup<Kind>::ShowCharacter(const CharacterRef& character, bool fade) {
    // Precondition: character is not null, which SetData ensures. _character has to be set before
    // RefreshData, which returns at once without it.
    _character = character;
    const auto* info = character->Info();
    if (_rankElement) _rankElement->SetData(character->Rank, 5);
    if (_name && info) _name->SetLocale(info->Name());
    // The detail panels still describe a piece chosen for the previous character, so they are
    // closed before the new one is drawn.
    HideDetail();
    // A character without a design record has no portrait to show.
    if (_characterImage) {
        _characterImage->Owner().SetActive(info != nullptr);
        if (info) UI::Constant::SetCharacterSprite(*_characterImage, character->Id, character->Rank);
    }
    if (_backGlowImage && info) {
        const auto& glow = info->BackGlowColor;
        _backGlowImage->SetColor(platform::Color::FromBytes(glow.r, glow.g, glow.b, glow.a));
    }
    // A change of character drops the filter and starts again from the full list.
    RefreshData(fade, Kind::kAll);
    // With a single character there is nowhere to step to, so both arrows are hidden; from two
    // characters on they are shown.
    const bool several = MyInfo::Characters().Size() > 1;
    if (_characterPrevBt) _characterPrevBt->Owner().SetActive(several);
    if (_characterNextBt) _characterNextBt->Owner().SetActive(several);
    if (_levelText) _levelText->SetText(ToLevelString(character->Level) + " / " + ToGrayColorString(std::to_string(character->MaxLevel())));
}

template <class Kind>
void GearEquipPopup<Kind>::RefreshData(bool fadeIn, Filter type) {
    if (!_character) return;
    // Kept so that the refreshes after events can redraw with the filter the player chose.
    _selectedType = type;
    if (_sortingTypeIcon) {
        _sortingTypeIcon->Owner().SetActive(type != Kind::kAll);
        if (type != Kind::kAll) _sortingTypeIcon->SetSprite(Kind::FilterIcon(type));
    }
    if (_sortingAll) _sortingAll->SetActive(type == Kind::kAll);
    // Choosing a filter ends here too, so this also closes the filter menu that
    // OnClick_ShowSorting opened.
    if (_grSorting) _grSorting->SetActive(false);
    for (size_t i = 0; i < _wornSlots.size(); ++i) {
        if (Common::ItemSlotElement* slot = _wornSlots[i].Get()) {
            // Slots are numbered from 1 while the array starts at 0: element 0 shows slot 1,
            // element 3 shows slot 4. The callback ignores a null item, so a slot that reports no
            // piece leaves the detail as it is.
            Kind::ShowWorn(*slot, static_cast<uint8_t>(i + 1), *_character, [this](const ItemRef& item) {
                if (item) ShowEquipmentInfo(true, item);
            });
        }
    }
    if (_listView) {
        // The list reports both selecting and deselecting. With show false the same callback
        // closes the detail panels.
        _listView->SetData(false, _character.get(), [this](bool show, const ItemRef& item) { ShowEquipmentInfo(show, item); }, fadeIn,
                           type);
    }
    if (_battlePower) _battlePower->SetData(*_character);
    if (_weightText) _weightText->SetText(StockCountText(UnwornCount<Kind>()));
    if (_redDotView) _redDotView->Active(Kind::CanCombineAll());
}

template <class Kind>
void GearEquipPopup<Kind>::HideDetail() {
    if (_descPanel) _descPanel->Owner().SetActive(false);
    if (_usingDescPanel) _usingDescPanel->Owner().SetActive(false);
    if (_equipPanel) _equipPanel->Owner().SetActive(false);
    if (::UI::UITouchClose* closer = _descTouchClose.Get()) {
        closer->Owner().SetActive(false);
        closer->SetCanClose(true);
        closer->Action = [this] { ShowEquipmentInfo(false, nullptr); };
    }
}

template <class Kind>
bool GearEquipPopup<Kind>::IsDetailShown() const {
    // The touch closer is optional. Without one only the description panel decides; with one, both
    // must be active.
    const bool closerShown = !_descTouchClose || _descTouchClose->Owner().ActiveSelf();
    return closerShown && _descPanel && _descPanel->Owner().ActiveSelf();
}

template <class Kind>
bool GearEquipPopup<Kind>::IsBadgeLit() const {
    return _redDotView && _redDotView->IsLit();
}

template <class Kind>
void GearEquipPopup<Kind>::FillDescPanel(Panel& panel, const ItemRef& item) {
    // The callbacks use the piece the panel hands back, not _selected, so the same two lambdas
    // serve both the tapped piece's panel and the panel of the worn piece.
    auto onEquip = [this](const ItemRef& piece) { OnClickButton(piece); };
    auto onLevelUp = [this](const ItemRef& piece) { OnClickLevelUp(piece); };
    // The parts overload of SetData also takes the character's Id, so this branch needs _character
    // to be set; callers check that first.
    if constexpr (std::is_same_v<Kind, PartsKind>) {
        panel.SetData(_character->Id, item, Panel::ButtonType::Equip, onEquip, onLevelUp);
    } else {
        panel.SetData(item, Panel::ButtonType::Equip, onEquip, onLevelUp);
    }
}

// Parts only: shows the part the character wears in the tapped part's slot beside it, the better
// main value of the two in the plus colour and the worse in the shortage colour.
template <class Kind>
void GearEquipPopup<Kind>::ShowComparison(const ItemRef& item, platform::Color& tappedColor) {
    // White is set before the early returns, so the caller gets a neutral colour whenever there is
    // nothing to compare.
    tappedColor = platform::Color::White();
    Panel* usingPanel = _usingDescPanel.Get();
    const auto worn = WornBy<Kind>(_character->Id);
    if (!usingPanel || !worn) return;
    // For parts the filter value is also the slot number, so the part itself tells which worn
    // piece it competes with.
    const auto slotType = static_cast<uint8_t>(Kind::FilterOf(*item));
    ItemRef wornPiece;
    for (const auto& piece : worn->Values()) {
        if (piece && piece->EquippedSlot == slotType) wornPiece = piece;
    }
    // Tapping the very part that is worn in the slot would compare it with itself, so equal
    // serials end the comparison.
    if (!wornPiece || wornPiece->Serial == item->Serial) return;
    FillDescPanel(*usingPanel, wornPiece);
    // Both values take level, grade and amplification into account, so the colours compare the
    // pieces as they are now. With 120 tapped against 100 worn, the tapped value gets the plus
    // colour and the worn one the shortage colour; at 100 against 100 both stay white.
    const float tapped = EquipmentHelper::GetStatusDelta(item->Info(), item->Level, item->Grade(), item->Amp).Value;
    const float wornValue = EquipmentHelper::GetStatusDelta(wornPiece->Info(), wornPiece->Level, wornPiece->Grade(), wornPiece->Amp).Value;
    platform::Color wornColor = platform::Color::White();
    if (tapped < wornValue) {
        wornColor = UI::ColorConstant::PlusValueColor();
        tappedColor = UI::ColorConstant::NotEnoughColor();
    } else if (tapped > wornValue) {
        wornColor = UI::ColorConstant::NotEnoughColor();
        tappedColor = UI::ColorConstant::PlusValueColor();
    }
    usingPanel->SetMainValueColor(wornColor, false);
    // FillDescPanel has just asked for the Equip button, so hiding comes after it. This panel is
    // there only to compare against.
    usingPanel->HideButton(true);
    usingPanel->Owner().SetActive(true);
}

template <class Kind>
void GearEquipPopup<Kind>::ShowEquipmentInfo(bool show, const ItemRef& item) {
    if (::UI::UITouchClose* closer = _descTouchClose.Get()) closer->SetCanClose(true);
    // Every way of closing comes through here: a deselected list entry, a tap on the closer, or a
    // call without an item. The list's selection is cancelled as well, so no entry stays marked
    // while the detail is gone.
    if (!show || !item || !_character) {
        if (_listView) _listView->CancelSelect();
        HideDetail();
        return;
    }
    _selected = item;
    if (_descTouchClose) _descTouchClose->Owner().SetActive(true);
    if (_equipPanel) _equipPanel->Owner().SetActive(false);
    platform::Color tappedColor = platform::Color::White();
    if constexpr (std::is_same_v<Kind, PartsKind>) ShowComparison(item, tappedColor);
    if (Panel* panel = _descPanel.Get()) {
        FillDescPanel(*panel, item);
        // Coloured after the fill, since the colour belongs to the piece that was just put into
        // the panel.
        if constexpr (std::is_same_v<Kind, PartsKind>) panel->SetMainValueColor(tappedColor, false);
        panel->Owner().SetActive(true);
    }
}

template <class Kind>
void GearEquipPopup<Kind>::OnClickButton(const ItemRef& item) {
    if (!item || !_character) return;
    // Kept for OnClickSlot, which learns only the slot number and takes the piece from here.
    _selected = item;
    const auto& calls = GearCalls<Kind>::Installed();
    // The same button equips or takes off. Kinds that choose a slot take the piece off whoever
    // wears it. Other kinds do so only if this character wears it; a piece worn by someone else
    // goes on to the equip call below.
    const bool unequip = Kind::kChoosesSlot ? item->IsEquipped() : item->EquippedCharacterId == _character->Id;
    if (unequip) {
        PlayGearSound(&UISoundInfo::EquipmentUnEquip);
        if (calls.Unequip) calls.Unequip(_character, item);
        HideDetail();
        return;
    }
    if constexpr (!Kind::kChoosesSlot) {
        HideDetail();
        PlayGearSound(&UISoundInfo::EquipmentEquip);
        // No slot needs to be asked for: it follows from the piece's own type through FilterOf.
        if (calls.Equip) calls.Equip(static_cast<uint8_t>(Kind::FilterOf(*item)), _character, item);
        TutorialManager::ClearSubStep(SubTutorialStepType::EquipParts_EquipPrats, true);
    } else {
        if constexpr (std::is_same_v<Kind, RelicKind>) {
            // A second relic with the same CommonId is refused before the slot panel opens. The
            // early return leaves the description panel as it was, so the player can still read
            // the piece the toast is about.
            if (WornRelicOfKind(_character->Id, *item)) {
                if (calls.PushToast) calls.PushToast(CodeLocale::Service_UI_Duplicated_Relic, {DuplicateRelicText(*_character, *item)});
                return;
            }
        }
        // The slot panel takes the place of the description. OnClick_CancelEquip swaps them back,
        // while OnClickSlot closes the slot panel and sends the equip call.
        if (_descPanel) _descPanel->Owner().SetActive(false);
        if (GearSlotChoicePanel<Kind>* panel = _equipPanel.Get()) {
            panel->Owner().SetActive(true);
            panel->SetPanel(*_character, [this](uint8_t slot) { OnClickSlot(slot); });
        }
    }
}

template <class Kind>
void GearEquipPopup<Kind>::OnClickSlot(uint8_t slot) {
    if (_equipPanel) _equipPanel->Owner().SetActive(false);
    // Tested after the panel is closed, so the slot panel goes away even if the selection was
    // cleared by an equip event in the meantime.
    if (!_selected || !_character) return;
    PlayGearSound(&UISoundInfo::EquipmentEquip);
    const auto& calls = GearCalls<Kind>::Installed();
    if (calls.Equip) calls.Equip(slot, _character, _selected);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_CancelEquip() {
    if (_equipPanel) _equipPanel->Owner().SetActive(false);
    if (_descPanel) _descPanel->Owner().SetActive(true);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClickLevelUp(const ItemRef& item) {
    if (!item) return;
    _selected = item;
    ::UI::UITouchClose* closer = _descTouchClose.Get();
    // Blocks closing by touch while the level-up is under way. The callback below lifts the block,
    // and so do the equip and growth events, so it does not depend on one path alone.
    if (closer) closer->SetCanClose(false);
    if (_descPanel) _descPanel->PlayLevelUpAni();
    PlayGearSound(&UISoundInfo::EquipmentLevelUp);
    // The callback may come after the popup is destroyed. It therefore holds a Ref to the closer,
    // tested before use, and captures neither this nor the raw pointer.
    platform::Ref<::UI::UITouchClose> closerRef(closer);
    const auto& calls = GearCalls<Kind>::Installed();
    if (calls.LevelUp) calls.LevelUp(item, [closerRef] {
            if (closerRef) closerRef->SetCanClose(true);
        });
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_AutoEquip() {
    if (!_character) return;
    PlayGearSound(&UISoundInfo::EquipmentEquip);
    const auto& calls = GearCalls<Kind>::Installed();
    // Only runes pass the current filter on, as the stat to equip for; the other kinds send
    // Undefined whatever filter is selected.
    if (calls.AutoEquip) calls.AutoEquip(_character, std::is_same_v<Kind, RuneKind> ? static_cast<::StatusType>(_selectedType) : ::StatusType::Undefined);
    if constexpr (std::is_same_v<Kind, PartsKind>) TutorialManager::ClearSubStep(SubTutorialStepType::EquipParts_EquipPratsAuto, true);
    if constexpr (std::is_same_v<Kind, RuneKind>) TutorialManager::ClearSubStep(SubTutorialStepType::EquipRune_EquipRuneAuto, true);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_UnEquipAll() {
    if (!_character) return;
    PlayGearSound(&UISoundInfo::EquipmentUnEquip);
    const auto& calls = GearCalls<Kind>::Installed();
    if (calls.UnequipAll) calls.UnequipAll(_character);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_Enhance() {
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->ShowRankUp(Kind::kGear);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_Prev() {
    if (!_character) return;
    // Goes through SetData, so the neighbour is looked up in the player's collection again and the
    // filter is reset. The step is drawn without a fade, unlike a character picked from the
    // selection screen.
    if (CharacterRef previous = _character->GetPrevEquipCharacter()) SetData(previous, false);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_Next() {
    if (!_character) return;
    if (CharacterRef next = _character->GetNextEquipCharacter()) SetData(next, false);
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_CharacterSelect() {
    IShortcutScreens* screens = IShortcutScreens::Installed();
    if (!screens || !_character) return;
    // The answer comes from another screen, by which time this popup may be gone. The Ref is
    // tested first, so a late pick is dropped.
    platform::Ref<GearEquipPopup> self(this);
    screens->ShowCharacterSelect(Kind::kGear, _character->Id, [self](const CharacterRef& picked) {
        // A pick whose Level is -1 is ignored and the present character stays.
        if (!self || !picked || picked->Level == -1) return;
        self->SetData(picked, true);
    });
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_ShowSorting() {
    if (_grSorting) _grSorting->SetActive(true);
    ShowSortingButtons();
}

template <class Kind>
void GearEquipPopup<Kind>::ShowSortingButtons() {
    for (size_t i = 0; i < _sortingButtons.size(); ++i) {
        // The index is compared as a filter value, under the same ordering rule as in Start, so at
        // most one of these buttons matches _selectedType.
        if (_sortingButtons[i]) _sortingButtons[i]->SetEnable(static_cast<Filter>(i) == _selectedType, true);
    }
    for (const auto& button : _runeSortingButtons) {
        if (button) button->SetEnable(static_cast<::StatusType>(_selectedType));
    }
}

template <class Kind>
void GearEquipPopup<Kind>::OnClick_Tab(IShortcutScreens::Gear gear) {
    // A tap on the tab that is already open does nothing; otherwise the popup would open its own
    // kind again and close itself.
    if (gear == Kind::kGear || !_character) return;
    // The other kind's popup is requested with the same character before this one closes, while
    // _character is still at hand.
    ShowEquipPopup(gear, _character);
    Close();
}

template <class Kind>
void GearEquipPopup<Kind>::OnEquipEquipment(std::shared_ptr<EventDisp::OnEquipEquipmentParam>) {
    // The event's content is not used, because RefreshData reads the worn pieces and the stock
    // anew. The selection is dropped since the piece may have changed its wearer.
    _selected = nullptr;
    if (::UI::UITouchClose* closer = _descTouchClose.Get()) closer->SetCanClose(true);
    RefreshData(false, _selectedType);
}

template <class Kind>
void GearEquipPopup<Kind>::OnGrown(const ItemRef& item) {
    // Done before the null test, so a growth event that brings no piece of this kind still frees
    // the closer locked by OnClickLevelUp.
    if (::UI::UITouchClose* closer = _descTouchClose.Get()) closer->SetCanClose(true);
    if (!item) return;
    _selected = item;
    // The event's piece replaces the selected one and refills the panel with its new values. The
    // panel's active state is left alone, so a closed detail is not opened by this.
    if (_descPanel && _character) FillDescPanel(*_descPanel, item);
    RefreshData(false, _selectedType);
}

template <class Kind>
void GearEquipPopup<Kind>::OnEnhanceEquipment(std::shared_ptr<EventDisp::OnEnhanceEquipmentParam> param) {
    // The empty Kind object only selects the overload of NewOf that takes this kind's piece from
    // the event. Amplifying below works in the same way and ends in the same OnGrown.
    OnGrown(param ? NewOf(Kind{}, *param) : nullptr);
}

template <class Kind>
void GearEquipPopup<Kind>::OnAmplifyingEquipment(std::shared_ptr<EventDisp::OnAmplifyingEquipmentParam> param) {
    OnGrown(param ? NewOf(Kind{}, *param) : nullptr);
}

// The member functions are defined in this source file, so other files can link only against the
// kinds instantiated here. A new kind needs a line of its own.
template class GearEquipPopup<PartsKind>;
template class GearEquipPopup<RuneKind>;
template class GearEquipPopup<RelicKind>;

}  // namespace QARVO::Lobby::Gear
