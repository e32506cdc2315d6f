// The lobby main screen's answers to growth, gear and purchases: the battle power, the combine tables
// and the badges that count what changed.
#include <memory>
#include <string>

#include "foundation/event_disp/params/character_params.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "lobby/shell/main/lobby_party_slots.h"
#include "lobby/shell/red_dot/red_dot_factory.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/top/account_element.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "player/combine/combine_helper.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

namespace QARVO::Lobby {
namespace {

using RedDot::RedDotType;
using Combine = EnhanceHelper::CombineHelper;

void RefreshBadge(RedDotType type) { RedDot::RedDotManager::Instance().RefreshModel(type); }

// The combine badges count from these tables, so a handler that refreshes both rebuilds the tables
// first.
void RebuildCombineTables() {
    Combine::RefreshPartsData();
    Combine::RefreshRuneData();
    Combine::RefreshRelicData();
}

// Returns null, after a warning in the log, when no screens are installed. Callers test the result
// and skip just the presentation, so badges and power are still brought up to date.
IShortcutScreens* GrowthScreens() {
    IShortcutScreens* screens = IShortcutScreens::Installed();
    if (!screens) platform::Log::Warning("No lobby screens are installed");
    return screens;
}

Common::CharacterStatManager& Stats() { return Common::CharacterStatManager::Instance(); }

}  // namespace

// The order matters: the combine tables come first because the combine badges read them, and
// InitModels must have built the badge tree before any single model is counted again.
void LobbyMain::RefreshAllBadges() {
    RebuildCombineTables();
    RedDot::RedDotFactory::InitModels();
    RedDot::MissionRedDotHelper::RefreshMissionModels();
    RedDot::ShopRedDotHelper::RefreshShopModels();
    RefreshBadge(RedDotType::SeasonPassIcon);
    RefreshBadge(RedDotType::CombinePartsButton);
    RefreshBadge(RedDotType::CombineRuneButton);
    RedDot::EventAchievemenRedDotHelper::RefreshnModels();
    RefreshBadge(RedDotType::MailIcon);
    RefreshBadge(RedDotType::CharacterIcon);
    RedDot::MapRedDotHelper::RefreshMapModels();
}

// A party change alters who counts, not any character's own stats, so no UpdateBattlePower call is
// made here; the slots and the total are simply drawn again.
void LobbyMain::OnEquipCharacter() {
    if (MainView::CharacterLobbySlotPanel* slots = _characterSlotPanel.Get()) slots->SetData();
    SetBattlePower();
    RefreshBadge(RedDotType::PartyIcon);
    RefreshBadge(RedDotType::CharacterIcon);
}

// A rank-up plays its result presentation instead of the floating battle-power change.
void LobbyMain::OnEnhanceCharacter(std::shared_ptr<EventDisp::EventParamType> param) {
    // The cast gives null both for an empty param and for one of another event type, so the one
    // test below covers both, along with a missing character.
    const auto* enhanced = dynamic_cast<const EventDisp::OnEnhanceCharacterParam*>(param.get());
    if (enhanced == nullptr || !enhanced->NewCharacter) {
        RefreshGuideQuest();
        return;
    }
    // The second argument asks for the floating change. A rank-up passes false and leaves the
    // moment to its own screen; any other enhancement passes true. This runs ahead of the slots
    // and SetBattlePower, so that they follow the recount.
    Stats().UpdateBattlePower(enhanced->NewCharacter->Id, !enhanced->isRankUp);
    if (enhanced->isRankUp) {
        if (IShortcutScreens* screens = GrowthScreens()) screens->ShowCharacterRankUp(enhanced->NewCharacter);
        RefreshBadge(RedDotType::CharacterIcon);
    }
    RedDot::MissionRedDotHelper::RefreshMissionModels();
    RedDot::EventAchievemenRedDotHelper::RefreshnModels();
    RefreshBadge(RedDotType::BagIcon);
    if (MainView::CharacterLobbySlotPanel* slots = _characterSlotPanel.Get()) slots->SetData();
    RefreshGuideQuest();
    SetBattlePower();
}

void LobbyMain::OnUnlockCharacter(std::shared_ptr<EventDisp::EventParamType> param) {
    // Counted before the param is examined, so the bag badge is refreshed even when the event
    // carries no character.
    RefreshBadge(RedDotType::BagIcon);
    const auto* unlocked = dynamic_cast<const EventDisp::OnUnlockCharacterParam*>(param.get());
    if (unlocked == nullptr || !unlocked->NewCharacter) return;
    if (IShortcutScreens* screens = GrowthScreens()) screens->ShowCharacterUnlock(unlocked->NewCharacter);
    RefreshBadge(RedDotType::PartyIcon);
}

// The payload is ignored, so a null param is acceptable here.
void LobbyMain::OnPurchase(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    Stats().UpdateBattlePower(std::string(), true);
    Combine::RefreshRuneData();
    Combine::RefreshPartsData();
    RedDot::ShopRedDotHelper::RefreshShopModels();
    RedDot::EventAchievemenRedDotHelper::RefreshnModels();
    RefreshBadge(RedDotType::CharacterIcon);
    RefreshIcon();
    RefreshGuideQuest();
}

void LobbyMain::OnEquipEquipment(std::shared_ptr<EventDisp::EventParamType> param) {
    // Done before the cast because gear has moved whatever the param holds; nothing below returns
    // early.
    RebuildCombineTables();
    const auto* equipped = dynamic_cast<const EventDisp::OnEquipEquipmentParam*>(param.get());
    // The && is evaluated before the ?:, so character is read only when the cast succeeded.
    // Without a character an empty id is passed instead of dereferencing null.
    Stats().UpdateBattlePower(equipped && equipped->character ? equipped->character->Id : std::string(), true);
    if (MainView::CharacterLobbySlotPanel* slots = _characterSlotPanel.Get()) slots->SetData();
    RefreshGuideQuest();
    SetBattlePower();
}

void LobbyMain::OnEnhanceEquipment(std::shared_ptr<EventDisp::EventParamType> param) {
    const auto* enhanced = dynamic_cast<const EventDisp::OnEnhanceEquipmentParam*>(param.get());
    if (enhanced == nullptr) return;
    // A rune wins over a relic; with no rune the relic is taken, and with neither the result is
    // null. The cast gives both branches the common base type, which needs the full rune and relic
    // definitions included above. The pointer is borrowed: param keeps the item alive during the
    // call.
    const Model::DB::GearItem* runeOrRelic = enhanced->NewRune ? static_cast<const Model::DB::GearItem*>(enhanced->NewRune.get())
                                                               : enhanced->NewRelic.get();
    UpdateEquipment(enhanced->NewEquipment.get(), runeOrRelic);
}

void LobbyMain::OnAmplifyingEquipment(std::shared_ptr<EventDisp::EventParamType> param) {
    const auto* amplified = dynamic_cast<const EventDisp::OnAmplifyingEquipmentParam*>(param.get());
    if (amplified == nullptr) return;
    // Same choice as in OnEnhanceEquipment: for an empty NewRune and a set NewRelic, the relic is
    // passed on.
    const Model::DB::GearItem* runeOrRelic = amplified->NewRune ? static_cast<const Model::DB::GearItem*>(amplified->NewRune.get())
                                                                : amplified->NewRelic.get();
    UpdateEquipment(amplified->NewEquipment.get(), runeOrRelic);
}

// A part's wearer is recounted wherever it is, its change shown only inside the party; a rune or a
// relic matters only on a party member.
void LobbyMain::UpdateEquipment(const Model::DB::GearItem* part, const Model::DB::GearItem* runeOrRelic) {
    // At most one wearer is recounted per event: when a part is present, the rune or relic is not
    // looked at. Both arguments may be null.
    if (part) {
        Stats().UpdateBattlePower(part->EquippedCharacterId, MyInfo::IsEquippedCharacter(part->EquippedCharacterId));
    } else if (runeOrRelic && MyInfo::IsEquippedCharacter(runeOrRelic->EquippedCharacterId)) {
        Stats().UpdateBattlePower(runeOrRelic->EquippedCharacterId, true);
    }
    // Reached on every path, since an item worn by nobody in the party, or by nobody at all, can
    // still change what is combinable and what the missions count.
    RebuildCombineTables();
    RedDot::MissionRedDotHelper::RefreshMissionModels();
    RedDot::EventAchievemenRedDotHelper::RefreshnModels();
    if (MainView::CharacterLobbySlotPanel* slots = _characterSlotPanel.Get()) slots->SetData();
    RefreshGuideQuest();
    SetBattlePower();
}

void LobbyMain::OnSweepComplete(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    if (MainView::Top::AccountElement* account = _accountElement.Get()) account->SetData();
    // Not awaited: if the level-up suspends, the badges below are refreshed while it is still
    // pending, so they must not depend on its having finished.
    platform::FireAndForget(ShowAccountLevelUp(), "the lobby");
    RedDot::MissionRedDotHelper::RefreshMissionModels();
    RebuildCombineTables();
    RefreshBadge(RedDotType::DungeonIcon);
    RefreshBadge(RedDotType::SanctuaryIcon);
    RefreshBadge(RedDotType::ChallengeIcon);
    RefreshBadge(RedDotType::RiftIcon);
    RedDot::EventAchievemenRedDotHelper::RefreshnModels();
}

}  // namespace QARVO::Lobby
