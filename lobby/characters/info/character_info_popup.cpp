/*
 * Runs the character popup around one shared record, _currentCharacter. Show checks the lock and
 * Open creates the popup, whose SetData picks the record; RefreshData then pushes it into the
 * views. The arrows and the strip change it through SetCharacter, while enhance and unlock events
 * put in the new record they carry. Two selections sit beside it: the equipment tab, set by
 * SetTab, and the larger group view, set by SetGroupView. SetData resets both, whereas
 * SetCharacter leaves them as they are.
 */
#include "lobby/characters/info/character_info_popup.h"

#include <algorithm>
#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "lobby/characters/character_requests.h"
#include "lobby/characters/info/character_id_steps.h"
#include "lobby/characters/party_change_notice.h"
#include "lobby/characters/select/character_list_order.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/red_dot_type.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/character.h"
#include "player/helpers/top_info_helper.h"
#include "player/my_info/my_info.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/popup/popup_opening.h"
#include "ui/widgets/gray_extension.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;
using QARVO::Model::DB::Character;

constexpr double kTabFocusSeconds = 0.3;

// A record for a character the player does not own: rank 0, level 1, outside the party.
std::shared_ptr<Character> Placeholder(const std::string& id) { return std::make_shared<Character>(id); }

void OpenEquip(IShortcutScreens::Gear gear, const std::shared_ptr<Character>& character) {
    // A slot tap on a record whose HasCharacter is false does nothing, so the equip screen is not
    // opened for it.
    if (!character || !character->HasCharacter()) return;
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->ShowEquip(gear, character);
}

}  // namespace

void CharacterInfoPopup::Show(CharacterSlotType selectedSlot, std::string characterId) {
    // The hero screen opens from the party screen and from shortcuts too; it stays shut while the
    // heroes icon says it is locked.
    if (MainView::UIContentIcon::IsLockedNow(ContentIconType::CharacterInfo)) {
        if (const auto toast = MainView::UIContentIcon::LockToast(ContentIconType::CharacterInfo)) Server::Service::ServiceNeighbours::Toast(*toast);
        return;
    }
    // The task is not awaited, so Show can return before the popup is filled. Open does not test
    // the lock itself; a caller that goes straight to it skips the check above.
    platform::FireAndForget(Open(selectedSlot, std::move(characterId)), "character info popup");
}

platform::Task<void> CharacterInfoPopup::Open(CharacterSlotType selectedSlot, std::string characterId) {
    return UI::OpenPopup<CharacterInfoPopup>(Key, {.topInfo = TopInfoHelper::CharacterTopInfo,
                                                  .fill = [selectedSlot, characterId = std::move(characterId)](CharacterInfoPopup& popup) {
                                                      popup.SetData(selectedSlot, characterId);
                                                      // Started after SetData, so the tutorial begins on a
                                                      // popup that already shows its character.
                                                      TutorialManager::StartSubTutorial(SubTutorialType::CharacterLevelUp);
                                                  }});
}

void CharacterInfoPopup::Start() {
    BasePopup::Start();
    if (auto* tab = _equipmentTab.Get()) tab->onClick.AddListener([this] { SetTab(EquipmentTabType::Parts); });
    if (auto* tab = _runeTab.Get()) {
        tab->onClick.AddListener([this] {
            SetTab(EquipmentTabType::Rune);
            // The tutorial step is cleared from the click alone; SetTab called from code, as
            // SetData does, leaves it pending.
            TutorialManager::ClearSubStep("EquipRune_RuneTab", true);
        });
    }
    if (auto* tab = _relicTab.Get()) tab->onClick.AddListener([this] { SetTab(EquipmentTabType::Relic); });
    // The character button has no action of its own.
    if (auto* button = _selectCharacter.Get()) button->onClick.AddListener([] {});
    if (auto* button = _leftBt.Get()) button->onClick.AddListener([this] { OnClick_Left(); });
    if (auto* button = _rightBt.Get()) button->onClick.AddListener([this] { OnClick_Right(); });
}

void CharacterInfoPopup::Close() {
    // These are the buttons wired in Start, whose listeners capture this. They are cleared before
    // the base class closes the popup.
    for (auto* button : {_equipmentTab.Get(), _runeTab.Get(), _relicTab.Get(), _selectCharacter.Get(), _leftBt.Get(), _rightBt.Get()}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    BasePopup::Close();
}

const EventHandlerList& CharacterInfoPopup::Handlers() const {
    // Built once and shared by all instances, which is why the entries receive the popup as an
    // argument and capture nothing. The three equipment events ignore their parameter and redraw
    // the current character without refilling the strip.
    static const EventHandlerList handlers =
        EventHandlerList()
            .On(EventDpType::OnEquipCharacter, &CharacterInfoPopup::OnEquipCharacter)
            .On(EventDpType::OnEnhanceCharacter, &CharacterInfoPopup::OnEnhanceCharacter)
            .On(EventDpType::OnUnlockCharacter, &CharacterInfoPopup::OnUnlockCharacter)
            .On(EventDpType::OnEquipEquipment, [](CharacterInfoPopup& self, std::shared_ptr<QARVO::EventDisp::OnEquipEquipmentParam>) { self.RefreshData(); })
            .On(EventDpType::OnEnhanceEquipment, [](CharacterInfoPopup& self, std::shared_ptr<QARVO::EventDisp::OnEnhanceEquipmentParam>) { self.RefreshData(); })
            .On(EventDpType::OnAmplifyingEquipment,
                [](CharacterInfoPopup& self, std::shared_ptr<QARVO::EventDisp::OnAmplifyingEquipmentParam>) { self.RefreshData(); });
    return handlers;
}

std::vector<std::string> CharacterInfoPopup::DesignIds() {
    std::vector<std::string> ids;
    // A record without an id still takes its place as an empty string. An empty id is no number,
    // so a single one makes the arrow buttons step by load order.
    for (const CharacterData* record : Select::CharacterListOrder::DesignRecords()) ids.push_back(record->Id.value_or(""));
    return ids;
}

// Chooses the character to show. A given id wins, owned or not. With an empty id the member in
// selectedSlot is taken, then the character already shown, then the first design character outside
// the party. For example, opening on an empty slot for the first time shows the first character
// that could still join.
void CharacterInfoPopup::SetData(CharacterSlotType selectedSlot, const std::string& characterId) {
    _selectedSlot = selectedSlot;
    if (characterId.empty()) {
        if (auto member = MyInfo::EquippedCharacters().Get(static_cast<uint8_t>(selectedSlot))) {
            _currentCharacter = member;
        } else if (_currentCharacter) {
            SetCharacter(_currentCharacter->Id);
        } else {
            std::string first;
            for (const std::string& id : DesignIds()) {
                if (!MyInfo::IsEquippedCharacter(id)) {
                    first = id;
                    break;
                }
            }
            SetCharacter(first);
        }
    } else if (auto owned = MyInfo::Characters().Get(characterId)) {
        _currentCharacter = owned;
    } else {
        SetCharacter(characterId);
    }
    // The branches that only assign _currentCharacter depend on this call; SetCharacter does a
    // refresh of its own.
    RefreshData();
    // A full fill and not just a new highlight, because the party may have changed and with it the
    // order of the strip.
    FillStrip();
    SetTab(EquipmentTabType::Parts);
    SetGroupView(GroupViewType::Info);
}

void CharacterInfoPopup::FillStrip() {
    CharacterInfoMIniSlotView* strip = _characterInfoMIniSlotView.Get();
    if (!strip || !_currentCharacter) return;
    // A tap goes to SetCharacter, which only moves the highlight, so the strip is not rebuilt or
    // reordered under the player's finger.
    strip->SetData(_currentCharacter->Id, [this](const std::string& id) { SetCharacter(id); });
}

void CharacterInfoPopup::SetCharacter(const std::string& id) {
    if (auto owned = MyInfo::Characters().Get(id)) {
        _currentCharacter = owned;
    } else {
        // An id the player does not own becomes a placeholder record, so the views have something
        // to draw. An id outside the design list is replaced by the first design character; with
        // an empty list it is kept as given.
        const auto ids = DesignIds();
        const bool known = std::find(ids.begin(), ids.end(), id) != ids.end();
        _currentCharacter = Placeholder(known || ids.empty() ? id : ids.front());
    }
    RefreshData();
    if (CharacterInfoMIniSlotView* strip = _characterInfoMIniSlotView.Get()) strip->Refresh(id);
}

// Pushes _currentCharacter into every view, so it has to run after each change of that pointer.
// The info, stat, equipment, rune and relic views are dereferenced without a test and must be
// bound; the skill and book views may be absent.
void CharacterInfoPopup::RefreshData() {
    if (!_currentCharacter) return;
    _characterInfoView->SetData(
        _currentCharacter, _selectedSlot, [this] { OnClick_SkillSlot(); }, [this] { OnClick_LevelUp(); }, [this] { OnClick_RankUp(); },
        [this] { OnClick_CancelEnhance(); });
    _characterStatView->SetData(_currentCharacter);
    // The click handlers hold their own shared pointer, so a tap opens the record that was drawn
    // and keeps it alive, even if _currentCharacter has been replaced since.
    const std::shared_ptr<Character> shown = _currentCharacter;
    _characterEquipmentView->SetEquipmentData(*shown, [shown](const auto&) { OpenEquip(IShortcutScreens::Gear::Parts, shown); }, false, true);
    _characterRuneView->SetRuneData(*shown, [shown](const auto&) { OpenEquip(IShortcutScreens::Gear::Rune, shown); }, false, true);
    _characterRelicView->SetRelicData(*shown, [shown](const auto&) { OpenEquip(IShortcutScreens::Gear::Relic, shown); }, false, true);
    if (CharacterSkillInfoView* skills = _characterSkillInfoView.Get()) skills->SetData(_currentCharacter, false);

    auto soul = std::make_shared<QARVO::EventDisp::RefreshTopCharacterSoulParam>();
    soul->Character = _currentCharacter;
    // Tells listeners elsewhere which character is on show, so this goes out for placeholders as
    // well.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(EventDpType::OnRefreshCharacterSoul, soul);
    if (Book::CharacterBookOptionView* options = _characterBookOptionView.Get()) options->SetData(*_currentCharacter);
    if (Book::CharacterBookInfoView* info = _characterBookInfoView.Get()) info->SetData(*_currentCharacter);
    if (_currentCharacter->HasCharacter()) {
        // The request is a callable that may not be set, hence the test. It runs before the red
        // dot is refreshed, and both are skipped for a record without a character.
        if (auto& mark = CharacterRequests::Installed().MarkCharacter) mark(_currentCharacter->Id);
        RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::PartyIcon);
    }
}

// Each call sets all three tabs, so the result does not depend on which one was selected before
// and exactly one equipment view stays active.
void CharacterInfoPopup::SetTab(EquipmentTabType tab) {
    _selectedTab = tab;
    ShowTab(_equipmentIcon.Get(), _equipmentText.Get(), _characterEquipmentView.Get(), tab == EquipmentTabType::Parts);
    ShowTab(_runeIcon.Get(), _runeText.Get(), _characterRuneView.Get(), tab == EquipmentTabType::Rune);
    ShowTab(_relicIcon.Get(), _relicText.Get(), _characterRelicView.Get(), tab == EquipmentTabType::Relic);
}

// Switches the large view and brings the tab column in line with it. FadeOut and FadeIn change the
// touch flags as soon as they are called, while the sequence is still being put together, so the
// new view accepts touches before the old one has faded.
void CharacterInfoPopup::SetGroupView(GroupViewType type) {
    _groupSequence = platform::NewSequence();
    if (CharacterInfoGroupView* shown = _curGroupView.Get()) _groupSequence.Append(shown->FadeOut());
    // Cleared before the search, so that when no view has this type none counts as shown and the
    // next tab click is accepted.
    _curGroupView = {};
    for (const auto& ref : _groupView) {
        CharacterInfoGroupView* view = ref.Get();
        if (view && view->GetGroupViewType() == type) {
            _curGroupView = platform::Ref<CharacterInfoGroupView>(*view);
            _groupSequence.Append(view->FadeIn());
            break;
        }
    }
    _groupSequence.SetTarget(*this);

    if (type == GroupViewType::Equipment) {
        TutorialManager::StartSubTutorial(SubTutorialType::EquipParts);
        TutorialManager::StartSubTutorial(SubTutorialType::EquipRune);
    }
    // The layout is brought up to date first because the focus marker below is sent to the
    // selected tab's position, which would otherwise be read from the old layout.
    if (platform::RectTransform* container = _tabContainer.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    for (const auto& ref : _tabButtons) {
        CharacterInfoGroupTab* tab = ref.Get();
        if (!tab) continue;
        // Repeated on every switch, but only the first call counts. It comes before Select and
        // Deselect so that the button is initialised before its look is set.
        tab->Init([this](GroupViewType clicked) { OnClick_GroupViewType(clicked); });
        if (tab->GetGroupViewType() != type) {
            tab->Deselect();
            continue;
        }
        tab->Select();
        platform::RectTransform* focus = _tabFocus.Get();
        const auto* place = tab->Owner().GetComponent<platform::RectTransform>();
        // Without a marker or a position to aim at, the tab is still selected and only the
        // movement is left out.
        if (!focus || !place) continue;
        _focusTween.Kill();
        // Only the height changes: a marker at (10, -40) and a tab at (0, -120) give the target
        // (10, -120). The previous tween is killed first, so quick clicks do not leave two of them
        // pulling at the marker.
        _focusTween = platform::AnchorPosTo(*focus, {focus->AnchoredPosition().x, place->AnchoredPosition().y}, kTabFocusSeconds).SetTarget(*this);
    }
}

void CharacterInfoPopup::OnClick_GroupViewType(GroupViewType type) {
    const CharacterInfoGroupView* shown = _curGroupView.Get();
    // Clicking the tab of the view already shown plays the sound but does not restart the fades.
    if (!shown || shown->GetGroupViewType() != type) SetGroupView(type);
    UI::UISoundHelper::PlayAndForget(UI::UISoundHelper::ButtonClickId());
}

void CharacterInfoPopup::ActiveSkillView(bool active) {
    if (platform::SceneObject* panel = _grSkillInfoView.Get()) panel->SetActive(active);
}

void CharacterInfoPopup::OnSelectedCharacter(const Character& character) { SetCharacter(character.Id); }

void CharacterInfoPopup::OnClick_MiniSlot(CharacterSlotType slot) {
    _selectedSlot = slot;
    // The empty id makes SetData look up the party member of that slot.
    SetData(slot, "");
}

// Icon, text and view are each optional. The two graphics turn grey when the tab is not selected,
// the reverse of the view's active flag.
void CharacterInfoPopup::ShowTab(platform::Image* icon, QvText* text, CharacterEquipmentView* view, bool selected) {
    if (icon) UI::GrayExtension::SetGray(*icon, !selected, true);
    if (text) UI::GrayExtension::SetGray(*text, !selected);
    if (view) view->Owner().SetActive(selected);
}

Common::ItemSlotElement* CharacterInfoPopup::GetPartsSlot() const { return _characterEquipmentView->GetFirstSlotElement(); }
Common::ItemSlotElement* CharacterInfoPopup::GetRuneSlot() const { return _characterRuneView->GetFirstSlotElement(); }

bool CharacterInfoPopup::IsSkillPanelShown() const {
    const platform::SceneObject* panel = _grSkillInfoView.Get();
    return panel && panel->ActiveSelf();
}

void CharacterInfoPopup::OnClick_Left() {
    // Steps through all design characters, owned or not; SetCharacter turns one that is not owned
    // into a placeholder. Before the first id the step wraps to the last.
    if (_currentCharacter) SetCharacter(PrevCharacterId(DesignIds(), _currentCharacter->Id));
}

void CharacterInfoPopup::OnClick_Right() {
    if (_currentCharacter) SetCharacter(NextCharacterId(DesignIds(), _currentCharacter->Id));
}

void CharacterInfoPopup::OnClick_SkillSlot() {
    platform::SceneObject* panel = _grSkillInfoView.Get();
    if (!panel) return;
    if (panel->ActiveSelf()) {
        panel->SetActive(false);
        return;
    }
    panel->SetActive(true);
    // Filled on opening with false, which replaces the data OnClick_RankUp may have put there with
    // true.
    if (CharacterSkillInfoView* skills = _characterSkillInfoView.Get()) skills->SetData(_currentCharacter, false);
}

void CharacterInfoPopup::OnClick_LevelUp() {
    // The info view decides whether the level-up display starts; when it returns false the stat
    // view stays as it was, so the two do not drift apart.
    if (_characterInfoView->SetLevelUp()) _characterStatView->SetLevelUp();
}

void CharacterInfoPopup::OnClick_RankUp() {
    // As with the level-up, a refusal by the info view stops everything else. Otherwise the skill
    // panel is opened too, and true is passed to it where an ordinary refresh passes false.
    if (!_characterInfoView->SetRankUp()) return;
    if (platform::SceneObject* panel = _grSkillInfoView.Get()) panel->SetActive(true);
    _characterStatView->SetRankUp();
    if (CharacterSkillInfoView* skills = _characterSkillInfoView.Get()) skills->SetData(_currentCharacter, true);
}

void CharacterInfoPopup::OnClick_CancelEnhance() {
    _characterInfoView->SetCancel();
    _characterStatView->SetCancel();
    // Hides the skill panel however it was opened, by a rank-up or by a tap on a skill slot.
    if (platform::SceneObject* panel = _grSkillInfoView.Get()) panel->SetActive(false);
}

void CharacterInfoPopup::OnEquipCharacter(std::shared_ptr<QARVO::EventDisp::OnEquipCharacterParam> param) {
    if (!param) return;
    // The empty id shows whoever now holds the slot; if the slot was emptied, the popup stays on
    // the current character. SetData also returns to the Parts tab and the Info view.
    SetData(static_cast<CharacterSlotType>(param->SelectedSlot), "");
    AnnouncePartyChange(*param);
}

void CharacterInfoPopup::OnEnhanceCharacter(std::shared_ptr<QARVO::EventDisp::OnEnhanceCharacterParam> param) {
    if (!param || !param->NewCharacter) return;
    // The event brings a new record, so the pointer is replaced before the views are redrawn. The
    // selected tab and group view stay, as SetData is not involved.
    _currentCharacter = param->NewCharacter;
    RefreshData();
    FillStrip();
}

void CharacterInfoPopup::OnUnlockCharacter(std::shared_ptr<QARVO::EventDisp::OnUnlockCharacterParam> param) {
    if (!param || !param->NewCharacter) return;
    _currentCharacter = param->NewCharacter;
    RefreshData();
    // The strip reads MyInfo and not the event's record, so the unlocked character has to be there
    // by now. Its key then drops from 999 to its id plus 100, for instance 107 for id 7, and its
    // slot moves forward.
    FillStrip();
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
