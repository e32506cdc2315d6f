#include "app/lobby_scene_context.h"

#include "app/current_loading_context.h"
#include "app/energy_save_controller.h"
#include "app/game_manager.h"
#include "app/services/ads_manager.h"
#include "app/services/service_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "battle/view/manager/context_sounds.h"

void LobbySceneContext::EnterContext() {
    platform::Log::Info("The lobby is entered");
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnLobbySceneEntered();
    QARVO::Play::Manager::ContextSounds::EnterLobby();
    ServiceManager::Instance().SetServiceReady();
    EnergySaveController::Instance().EnterScene(GameContextType::Lobby);
    GameManager::Instance().StartRoutine(EnterRoutine());
}

platform::FrameRoutine LobbySceneContext::EnterRoutine() {
    ServiceManager& services = ServiceManager::Instance();
    services.EnterLobbyRoutineDone = false;
    while (!ServiceManager::Instance().IsPlayerReady()) co_yield platform::WaitNextFrame{};
    ServiceManager::Instance().EnterLobbyRoutineDone = true;
    co_yield platform::WaitNextFrame{};
    platform::GameLoop::Current().SetTargetFrameRate(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, kDefaultTargetFrame));
    QARVO::VendraAds::AdsManager::Instance().PreLoadAds(1);
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnFinishLoading();
}

platform::FrameRoutine LobbySceneContext::LeaveContext() {
    QARVO::Play::Manager::ContextSounds::Leave();
    co_yield platform::WaitNextFrame{};
}
