/*
 * Takes a snapshot of which hook slots of the assembled game are filled. HookSlots passes one
 * Census through the counting functions, which append an entry per slot in a fixed order, and
 * EmptySlots reduces that list to the names that are empty without a stated reason. No hook is
 * called, only tested, so taking the census does not trigger what the hooks do. The answer holds
 * for the moment of asking: entries for the battle context and the battle world appear only while
 * those exist.
 */
#include "assembly/hook_census.h"

#include <functional>
#include <utility>

#include "app/current_loading_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/game_manager.h"
#include "app/loading_page.h"
#include "app/lobby_entry_hooks.h"
#include "battle/core/scene/battle_shell.h"
#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/loading_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/presentation/effect_battle_presentation.h"
#include "battle/view/result/game_result_popup.h"
#include "foundation/time/game_server_clock.h"
#include "lobby/characters/lobby_main_hooks.h"
#include "platform/assets/atlas_requests.h"
#include "player/combine/combine_helper.h"
#include "player/map_entry/map_helper.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/popup/popup_canvas_set.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/ui_neighbours.h"

namespace QARVO::Assembly {
namespace {

// Used for slots that are entered as filled whatever their state, because an empty one still has a
// working path.
constexpr const char* kFallsBackToServices = "an empty call goes to the signed-in player's services";

// Collects the entries in the order they are counted. It copies names and reasons and keeps no
// reference to the hooks, so the finished list stays valid when a hook is replaced later.
class Census {
public:
    // For anything that converts to bool, such as a std::function: true means a target is set. The
    // conversion is explicit, so the cast is needed.
    template <class Callable>
    void Hook(std::string name, const Callable& hook, std::string emptyOnPurpose = {}) {
        Slot(std::move(name), static_cast<bool>(hook), std::move(emptyOnPurpose));
    }
    // For owners that answer with a yes or no instead of exposing the callable. A reason in
    // `emptyOnPurpose` excuses the slot for good: EmptySlots leaves it out whenever it is empty,
    // not just in the situation the reason describes. Leave it out for a slot that must be filled.
    void Slot(std::string name, bool filled, std::string emptyOnPurpose = {}) {
        slots_.push_back({std::move(name), filled, std::move(emptyOnPurpose)});
    }
    // Moves the list out, so it is called once, after the last count.
    std::vector<HookSlot> Take() { return std::move(slots_); }

private:
    std::vector<HookSlot> slots_;
};

// The names are plain text, not derived from the members. A hook added to the struct goes
// uncounted until a line is added here, and a renamed one needs its text changed by hand.
void CountUiNeighbours(Census& census) {
    const UI::UiNeighbours& ui = UI::UiNeighbours::Installed();
    census.Hook("UiNeighbours::IsSceneLoading", ui.IsSceneLoading);
    census.Hook("UiNeighbours::CurrentContextType", ui.CurrentContextType);
    census.Hook("UiNeighbours::IsTutorialStarted", ui.IsTutorialStarted);
    census.Hook("UiNeighbours::IsSubTutorialStarted", ui.IsSubTutorialStarted);
    census.Hook("UiNeighbours::QuitApplication", ui.QuitApplication);
    census.Hook("UiNeighbours::AgreePrivacyConsent", ui.AgreePrivacyConsent);
    // The effect manager installs its sounds when the game manager starts.
    census.Hook("UiNeighbours::PlayUISound", ui.PlayUISound);
    census.Hook("UiNeighbours::DetachEffect", ui.DetachEffect);
    census.Hook("UiNeighbours::PlayTimeDeltaTime", ui.PlayTimeDeltaTime);
    census.Hook("UiNeighbours::CombineEquipmentAll", ui.CombineEquipmentAll);
    census.Hook("UiNeighbours::CombineRuneAll", ui.CombineRuneAll);
}

// Several hooks here share a name with hooks of other owners, PlayUISound and ShowNetworkLock
// among them. The owner's prefix keeps the entries apart, since EmptySlots returns nothing but the
// name.
void CountServiceNeighbours(Census& census) {
    const auto& services = Server::Service::ServiceNeighbours::Installed();
    census.Hook("ServiceNeighbours::PushToast", services.PushToast);
    census.Hook("ServiceNeighbours::ShowRewardPopup", services.ShowRewardPopup);
    census.Hook("ServiceNeighbours::ShowLevelUpRewardPopup", services.ShowLevelUpRewardPopup);
    census.Hook("ServiceNeighbours::ShowRefundPopup", services.ShowRefundPopup);
    census.Hook("ServiceNeighbours::ShowNetworkLock", services.ShowNetworkLock);
    census.Hook("ServiceNeighbours::CloseNetworkLock", services.CloseNetworkLock);
    census.Hook("ServiceNeighbours::After", services.After);
    census.Hook("ServiceNeighbours::LogEvent", services.LogEvent);
    census.Hook("ServiceNeighbours::PlayUISound", services.PlayUISound);
    census.Hook("ServiceNeighbours::ShowMessageBox", services.ShowMessageBox);
    census.Hook("ServiceNeighbours::Quit", services.Quit);
}

void CountRewardNeighbours(Census& census) {
    const auto& rewards = Common::UI::RewardNeighbours::Installed();
    census.Hook("RewardNeighbours::ShowGearTooltip", rewards.ShowGearTooltip);
    census.Hook("RewardNeighbours::ShowNetworkLock", rewards.ShowNetworkLock);
    census.Hook("RewardNeighbours::CloseNetworkLock", rewards.CloseNetworkLock);
    census.Hook("RewardNeighbours::AutoRankUp", rewards.AutoRankUp);
    census.Hook("RewardNeighbours::SetCharacterEnahncePopupOpen", rewards.SetCharacterEnahncePopupOpen);
    census.Hook("RewardNeighbours::RefreshMissionModels", rewards.RefreshMissionModels);
    census.Hook("RewardNeighbours::RefreshBagIcon", rewards.RefreshBagIcon);
    census.Hook("RewardNeighbours::ShowMaterial", rewards.ShowMaterial);
    census.Hook("RewardNeighbours::ShowEquipment", rewards.ShowEquipment);
    census.Hook("RewardNeighbours::RefreshAccountElement", rewards.RefreshAccountElement);
    census.Hook("RewardNeighbours::ClearRandomRewardProbabilitySteps", rewards.ClearRandomRewardProbabilitySteps);
    census.Hook("RewardNeighbours::ClearItemToolTipButtonSteps", rewards.ClearItemToolTipButtonSteps);
}

// Mixes slots that must be filled, entered without a reason, with slots that may be empty at some
// stage of the run, entered with one.
void CountShellSlots(Census& census) {
    const LobbyEntryHooks& entry = LobbyEntryHooks::Installed();
    census.Hook("LobbyEntryHooks::LobbyMainExists", entry.LobbyMainExists);
    census.Hook("LobbyEntryHooks::Canvases", entry.Canvases);
    census.Hook("LobbyEntryHooks::PublishProfile", entry.PublishProfile);
    census.Hook("LobbyEntryHooks::Refresh", entry.Refresh);
    const auto& lobbyMain = Lobby::CharacterPanel::LobbyMainHooks::Installed();
    census.Hook("LobbyMainHooks::OnEquipCharacter", lobbyMain.OnEquipCharacter);
    census.Hook("LobbyMainHooks::SetCharacterEnahncePopupOpen", lobbyMain.SetCharacterEnahncePopupOpen);
    census.Slot("MapHelper::Notices", MapHelper::HasNotices());
    census.Slot("ILoadingPage::Maker", ILoadingPage::HasMaker());
    census.Slot("IShortcutScreens::Installed", IShortcutScreens::Installed() != nullptr);
    census.Slot("EntryBootstrap::Pipeline", EntryPoint::EntryBootstrap::Pipeline != nullptr,
                "the program opens the store before it assembles the game; a tool without a store has none");
    census.Hook("EntryBootstrap::OpenUrl", EntryPoint::EntryBootstrap::OpenUrl,
                "this platform has no system browser: the address is logged instead");
    census.Hook("EntryBootstrap::SetTutorialForceDone", EntryPoint::EntryBootstrap::SetTutorialForceDone);
    // Before the game manager has started, these slots can be empty without a fault in the
    // assembly. The reason stays attached afterwards, so to check them once it runs, read `filled`
    // from HookSlots and do not rely on EmptySlots.
    constexpr const char* kGameManagerInstalls = "the game manager installs it when it starts";
    census.Slot("CurrentLoadingContextSource", HasCurrentLoadingContextSource(), kGameManagerInstalls);
    census.Slot("GameServerClock", GameServerClock::IsRegistered(), kGameManagerInstalls);
    census.Slot("PopupCanvasSet", UI::PopupCanvasSet::InForce() != nullptr, kGameManagerInstalls);
    const Play::BattleShell& battle = Play::BattleShell::Installed();
    census.Hook("BattleShell::IsToolMode", battle.IsToolMode, kGameManagerInstalls);
    census.Hook("BattleShell::IsBattleCurrent", battle.IsBattleCurrent, kGameManagerInstalls);
    census.Hook("BattleShell::GoToLobby", battle.GoToLobby, kGameManagerInstalls);
    census.Hook("BattleShell::ResumeBattle", battle.ResumeBattle, kGameManagerInstalls);
    census.Slot("AtlasRequests::Handler", platform::AtlasRequests::HasHandler(), "the asset service installs it at start-up");
    census.Slot("CombineHelper::BadgeRefresh", ::EnhanceHelper::CombineHelper::HasBadgeRefresh(),
                "the lobby's badge tree installs it when it is built; no badge exists before");
    census.Hook("GameResultPopup::LeaveBattle", Play::View::InGameResult::GameResultPopup::LeaveBattle,
                "empty means the battle context's own way back to the lobby");
    // These three are not tested at all: `filled` is a constant true, so they are listed with
    // their reason but never reported as empty.
    census.Slot("QuestScreenNeighbours", true, kFallsBackToServices);
    census.Slot("ShopScreenNeighbours", true, kFallsBackToServices);
    census.Slot("LobbyDailySteps", true, kFallsBackToServices);
}

// Without a game manager no entry is made. The slots are then missing from the list, not listed as
// empty, so an empty report taken that early says nothing about them.
void CountBattleContext(Census& census) {
    GameManager* manager = GameManager::Existing();
    if (manager == nullptr) return;
    const Play::GamePlaySceneContext& battle = manager->GamePlayContext();
    census.Slot("GamePlaySceneContext::ResultService", battle.HasResultService());
    census.Slot("GamePlaySceneContext::RewardSimulator", battle.HasRewardSimulator());
    // The context hands out a presentation by reference, so there is no null to test. What counts
    // as filled is its type: the effect presentation or a class derived from it. Casting the
    // address gives null for any other type, where casting the reference would throw.
    census.Slot("GamePlaySceneContext::Presentation", dynamic_cast<const Play::View::EffectBattlePresentation*>(&battle.Presentation()) != nullptr);
}

// Adds nothing while no system group exists. Within a group each system is looked up on its own,
// and one that is not found is skipped, so the length of the list depends on which systems the
// world holds.
void CountBattleWorld(Census& census) {
    Play::GSystem::ManualSystemGroup* world = Play::GSystem::SystemCache::Group();
    if (world == nullptr) return;
    using namespace Play::GSystem;
    if (const auto* map = world->FindSystem<MapSystem>()) {
        census.Slot("MapSystem::BgmPlayer", map->HasBgmPlayer());
        census.Slot("MapSystem::MapPrefabBuilder", map->HasMapPrefabBuilder());
    }
    if (const auto* loading = world->FindSystem<LoadingSystem>()) {
        census.Slot("LoadingSystem::AssetLoader", loading->HasAssetLoader());
        census.Slot("LoadingSystem::StageEffectPreloader", loading->HasStageEffectPreloader());
    }
    if (const auto* summon = world->FindSystem<SummonSystem>()) census.Slot("SummonSystem::TemplateSource", summon->HasTemplateSource());
    if (const auto* game = world->FindSystem<GameSystem>()) census.Slot("GameSystem::ResultService", game->HasResultService());
    if (const auto* fever = world->FindSystem<FeverSystem>()) census.Slot("FeverSystem::GaugeStore", fever->HasGaugeStore());
    if (const auto* result = world->FindSystem<PlayResultSystem>()) {
        // Counted separately from the battle context's slot of the same kind: one can be filled
        // while the other is empty.
        census.Slot("PlayResultSystem::RewardSimulator", result->HasRewardSimulator());
    }
}

}  // namespace

// Builds a new list on every call. Ask again after the game manager has started or a battle has
// been entered, because an earlier result does not follow those changes.
std::vector<HookSlot> HookSlots() {
    Census census;
    CountUiNeighbours(census);
    CountServiceNeighbours(census);
    CountRewardNeighbours(census);
    CountShellSlots(census);
    CountBattleContext(census);
    CountBattleWorld(census);
    return census.Take();
}

std::vector<std::string> EmptySlots() {
    std::vector<std::string> empty;
    for (const HookSlot& slot : HookSlots()) {
        // An empty EntryBootstrap::OpenUrl carries a reason and is left out, while an empty
        // EntryBootstrap::SetTutorialForceDone has none and is reported. An empty result therefore
        // means that no counted slot lacks both a filling and a reason.
        if (!slot.filled && slot.emptyOnPurpose.empty()) empty.push_back(slot.name);
    }
    return empty;
}

}  // namespace QARVO::Assembly
