#include "assembly/game_composition.h"

#include <functional>
#include <memory>
#include <utility>

#include "app/abstract_scene_context.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/game_play_scene.h"
#include "app/map_entry_notices.h"
#include "app/services/service_manager.h"
#include "assembly/lobby/lobby_shell.h"
#include "assembly/shell_wiring.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/view/manager/effect_manager.h"
#include "foundation/hooks/empty_slot.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/scene/frame_routine.h"
#include "player/map_entry/map_helper.h"
#include "services/growth/equipment_service.h"
#include "services/growth/rune_service.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/ui_component_types.h"
#include "ui/ui_neighbours.h"

namespace QARVO::Assembly {
namespace {

platform::FrameRoutine CallAfter(double seconds, std::function<void()> callback) {
    co_yield platform::WaitUnscaledSeconds{seconds};
    callback();
}

// The scene switching, the battle clock and the interface sounds, as the popup framework, the held
// buttons and the widgets ask for them.
void InstallSceneHooks() {
    using Play::Manager::EffectManager;
    UI::UiNeighbours& ui = UI::UiNeighbours::Installed();
    ui.PlayUISound = [](const EffectData& effect) { return EffectManager::Instance().UISound(&effect); };
    ui.DetachEffect = [](int32_t serial) { EffectManager::Instance().Detach(serial); };
    ui.IsSceneLoading = [] { return AbstractSceneContext::IsLoading; };
    ui.CurrentContextType = [] {
        const GameManager* manager = GameManager::Existing();
        const AbstractSceneContext* context = manager ? manager->CurrentSceneContext() : nullptr;
        return context ? context->ContextType() : GameContextType::Undefined;
    };
    ui.PlayTimeDeltaTime = [] { return PlayTimeInfo::DeltaTime(); };
}

// Combining everything, from the stage entry offer and the shop's inventory check. Fire and forget: the
// gear screens redraw from the services' events. Without a signed-in player there is nothing to combine.
void InstallGearHooks() {
    UI::UiNeighbours& ui = UI::UiNeighbours::Installed();
    ui.CombineEquipmentAll = [](bool includeSRank) {
        if (!ServiceManager::IsInit() || !ServiceManager::Instance().EquipmentService) return;
        platform::FireAndForget(ServiceManager::Instance().EquipmentService->CombineEquipmentAll(includeSRank), "combine every part");
    };
    ui.CombineRuneAll = [](bool includeSRank) {
        if (!ServiceManager::IsInit() || !ServiceManager::Instance().RuneService) return;
        platform::FireAndForget(ServiceManager::Instance().RuneService->CombineRuneAll(includeSRank), "combine every rune");
    };
}

// The services' delayed call runs on the game manager's object, which lives for the whole run.
void InstallServiceTimer() {
    Server::Service::ServiceNeighbours::Installed().After = [](float seconds, std::function<void()> callback) {
        GameManager* host = GameManager::Existing();
        if (host == nullptr) {
            platform::Log::Warning("A delayed call of the services was dropped: the game manager is gone");
            return;
        }
        host->StartRoutine(CallAfter(seconds, std::move(callback)));
    };
}

}  // namespace

void ComposeGame(platform::SceneManager& scenes, ServerType environment) {
    UI::RegisterComponentTypes();
    EntryPoint::InstallShellNeighbours();
    InstallSceneHooks();
    InstallGearHooks();
    InstallServiceTimer();
    Lobby::TutorialManager::InstallHooks();
    MapHelper::SetNotices(std::make_shared<UI::MapEntryNotices>());
    EntryPoint::RegisterEntryScene(scenes, environment);
    Lobby::InstallLobbyShell(scenes);
    RegisterGamePlayScene(scenes);
    Hooks::ResetEmptySlotReports();
    Hooks::MarkComposed(true);
}

}  // namespace QARVO::Assembly
