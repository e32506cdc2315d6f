/*
 * Answers the tutorials' questions about the live lobby and carries out their requests. It keeps
 * no state: each call looks up the lobby main screen or the topmost popup afresh, so an answer is
 * good only for the moment it is given. The lookups return the scene object a step points at, or
 * null when the needed screen, popup or widget is not there, so callers must expect null.
 * BuildLobbyScene hands one long-lived instance to the tutorial overlay, which can therefore
 * outlast any single lobby.
 */
#include "assembly/lobby/lobby_main_tutorial_lobby.h"

#include "lobby/characters/gear/gear_enhance_popups.h"
#include "lobby/characters/gear/gear_equip_popups.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/info/character_info_view.h"
#include "lobby/characters/select/character_mini_slot.h"
#include "lobby/characters/select/character_select_element.h"
#include "lobby/characters/select/character_setup_popup.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/group_select_popups.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "lobby/screens/modes/map_popup.h"
#include "lobby/screens/modes/map_select_popup.h"
#include "lobby/screens/quest/guide_quest_panel.h"
#include "lobby/shell/common/item_slot_element.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/online/review_prompt.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/scroll_rect.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby {

using namespace RedDot;

namespace {

// Looks only at the last popup, not down the stack: a popup of type T with another one above it
// gives null. The dynamic_cast also gives null when no popup is open, so callers need a single
// check.
template <class T>
T* TopPopup() {
    return dynamic_cast<T*>(UI::BasePopup::LastPopup());
}

// Passes null through, so the getters below can wrap a widget lookup without testing it first.
template <class T>
platform::SceneObject* ObjectOf(T* component) {
    return component != nullptr ? &component->Owner() : nullptr;
}

// The reward cell of the first entry of a side-mode select popup of type T, when T is on top.
template <class T>
platform::SceneObject* FirstRewardOf() {
    T* popup = TopPopup<T>();
    Modes::GroupSelectElement* first = popup ? popup->GetFirstElement() : nullptr;
    return first ? ObjectOf(first->RewardElement()) : nullptr;
}

}  // namespace

// Like the other calls that go to the main screen, this does nothing while there is no lobby.
void LobbyMainTutorialLobby::RefreshIcon() {
    if (LobbyMain* lobby = LobbyMain::Instance()) lobby->RefreshIcon();
}

void LobbyMainTutorialLobby::RefreshAttendance() {
    if (LobbyMain* lobby = LobbyMain::Instance()) lobby->RefreshAttendance();
}

void LobbyMainTutorialLobby::StartGamePlay() {
    if (LobbyMain* lobby = LobbyMain::Instance()) lobby->StartGamePlay(GameModeType::Play);
}

// The badge refreshes go straight to the red dot code and do not ask for a lobby main screen
// first.
void LobbyMainTutorialLobby::RefreshModel(RedDotType type) { RedDotManager::Instance().RefreshModel(type); }
void LobbyMainTutorialLobby::RefreshShopModels() { ShopRedDotHelper::RefreshShopModels(); }
void LobbyMainTutorialLobby::RefreshGrowthFoundModels() { GrowthFoundRedDotHelper::RefreshGrowthFoundModels(); }
void LobbyMainTutorialLobby::RefreshMissionModels() { MissionRedDotHelper::RefreshMissionModels(); }

// Gives the picture inside the icon, whereas IconButton gives the object of the whole icon. The
// icon is tested before its image is read, since the lobby may have none for this type.
platform::SceneObject* LobbyMainTutorialLobby::IconImage(ContentIconType type) {
    LobbyMain* lobby = LobbyMain::Instance();
    MainView::UIContentIcon* icon = lobby ? lobby->ContentIcon(type) : nullptr;
    return icon ? ObjectOf(icon->IconImage()) : nullptr;
}

platform::SceneObject* LobbyMainTutorialLobby::IconButton(ContentIconType type) {
    LobbyMain* lobby = LobbyMain::Instance();
    return lobby ? ObjectOf(lobby->ContentIcon(type)) : nullptr;
}

platform::SceneObject* LobbyMainTutorialLobby::GuideQuestPanel() {
    LobbyMain* lobby = LobbyMain::Instance();
    return lobby ? ObjectOf(lobby->GuideQuestPanel()) : nullptr;
}

// Both steps need the party setup popup on top. The character is looked up by its id as text, the
// mini slot by its index, where 0 is the first.
platform::SceneObject* LobbyMainTutorialLobby::PopupTarget(TutorialStepType step) {
    auto* setup = TopPopup<CharacterPanel::Select::CharacterSetupPopup>();
    if (setup == nullptr) return nullptr;
    switch (step) {
        case TutorialStepType::Character2Gain_Narration2: return ObjectOf(setup->GetCharacterElement("2"));
        case TutorialStepType::Character2Gain_Narration3: return ObjectOf(setup->GetMiniSlot(0));
        default: return nullptr;
    }
}

// The popup on top is settled first and the step second, because a step has a target only on its
// own popup. A branch that matches always returns, with null for steps it does not know, so
// nothing falls through to a later popup. For example, EquipRune_RuneTab gives the rune tab while
// the character info popup is on top, but null once the rune equip popup covers it.
platform::SceneObject* LobbyMainTutorialLobby::PopupTarget(SubTutorialStepType step) {
    using S = SubTutorialStepType;
    if (auto* info = TopPopup<CharacterPanel::Info::CharacterInfoPopup>()) {
        // The view may be missing, so the two buttons that live on it are guarded; the slots and
        // the tab come from the popup itself.
        CharacterPanel::Info::CharacterInfoView* view = info->GetCharacterInfoView();
        switch (step) {
            case S::CharacterLevelUp_LevelUpButton: return view ? ObjectOf(view->LevelUpButton()) : nullptr;
            case S::CharacterLevelUp_RankUpButton: return view ? ObjectOf(view->RankUpButton()) : nullptr;
            case S::EquipParts_EquipSlot1: return ObjectOf(info->GetPartsSlot());
            case S::EquipRune_RuneTab: return ObjectOf(info->RuneTab());
            case S::EquipRune_EquipSlot1: return ObjectOf(info->GetRuneSlot());
            default: return nullptr;
        }
    }
    if (auto* enhance = TopPopup<Equipments::EquipmentEnhancePopup>()) {
        switch (step) {
            // The three combine steps share one target, the first slot in the list at the time of
            // each call.
            case S::PartsRankUp_Combine1:
            case S::PartsRankUp_Combine2:
            case S::PartsRankUp_Combine3: return ObjectOf(enhance->GetFirstSlotElement());
            case S::PartsRankUp_RankUpPreview: return ObjectOf(enhance->PreviewElement());
            default: return nullptr;
        }
    }
    if (auto* equip = TopPopup<Equipments::EquipmentEquipPopup>()) {
        switch (step) {
            case S::EquipParts_PartsSlot: return ObjectOf(equip->GetFirstSlotElement());
            case S::EquipParts_EquipPrats: return ObjectOf(equip->PartsEquipButton());
            case S::EquipParts_EquipPratsAuto: return ObjectOf(equip->AutoEquipBt());
            case S::CharacterSelectInPartsEquip_CharacterButton: return ObjectOf(equip->CharacterSelectBt());
            default: return nullptr;
        }
    }
    if (auto* runes = TopPopup<Runes::RuneEquipPopup>()) {
        return step == S::EquipRune_EquipRuneAuto ? ObjectOf(runes->AutoEquipBt()) : nullptr;
    }
    if (auto* map = TopPopup<Modes::MapPopup>()) {
        return step == S::OpenHardMode_Button ? ObjectOf(map->Chapter2Bt()) : nullptr;
    }
    if (auto* stage = TopPopup<Modes::MapInfoPopup>()) {
        return step == S::ChapterAutoPlay_AutoNextButton ? ObjectOf(stage->AutoNextBt()) : nullptr;
    }
    // Here the step is read first, as each of these three names its own popup type and
    // FirstRewardOf checks that it is on top. Other steps go on to the mode list below. So
    // RiftOpen_FirstRiftRewardButton needs the rift popup, while RiftOpen_RiftButton passes
    // through and needs the map select popup.
    switch (step) {
        case S::SanctuaryOepn_FirstSanctuaryRewardButton: return FirstRewardOf<Modes::SanctuarySelectPopup>();
        case S::RiftOpen_FirstRiftRewardButton: return FirstRewardOf<Modes::RiftSelectPopup>();
        case S::DungeonOpen_FirstDungeonRewardButton: return FirstRewardOf<Modes::DungeonSelectPopup>();
        default: break;
    }
    if (auto* modes = TopPopup<Modes::MapSelectPopup>()) {
        switch (step) {
            case S::OpenHardMode_ChapterSelectButton: return ObjectOf(modes->ChapterButton());
            case S::SanctuaryOepn_SanctuaryButton: return ObjectOf(modes->SanctuaryButton());
            case S::RiftOpen_RiftButton: return ObjectOf(modes->RiftButton());
            default: return nullptr;
        }
    }
    return nullptr;
}

void LobbyMainTutorialLobby::ShowModeStripEnd() {
    auto* modes = TopPopup<Modes::MapSelectPopup>();
    if (modes == nullptr) return;
    // The sequence is completed before the strip is moved, so it is no longer playing when the new
    // position is set.
    if (modes->Sequence.IsActive()) modes->Sequence.Complete();
    // The position is normalized from 0 to 1, so 1 is the far end whatever the width of the strip.
    if (platform::ScrollRect* strip = modes->ScrollRect()) strip->SetHorizontalNormalizedPosition(1);
}

// True only while the map info popup is on top and its sweep button is missing or disabled. With
// another popup on top, or none, the answer is false, so false alone does not mean that a sweep is
// possible.
bool LobbyMainTutorialLobby::SweepBlocked() {
    auto* stage = TopPopup<Modes::MapInfoPopup>();
    UI::QvButton* sweep = stage ? stage->SweepBt() : nullptr;
    return stage != nullptr && (sweep == nullptr || !sweep->Enabled());
}
bool LobbyMainTutorialLobby::RuneCarvingShown() {
    auto* rune = TopPopup<Runes::RuneEnhancePopup>();
    UI::QvButton* carving = rune ? rune->CarvingButton() : nullptr;
    // Having the button is not enough: the test covers its parents too, so a button inside a
    // hidden panel counts as not shown.
    return carving != nullptr && carving->Owner().ActiveInHierarchy();
}

void LobbyMainTutorialLobby::RequestReview() { platform::online::ReviewPrompt::RequestReview(); }

}  // namespace QARVO::Lobby
