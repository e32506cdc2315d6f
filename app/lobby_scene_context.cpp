#include "app/lobby_scene_context.h"

#include "app/current_loading_context.h"
#include "app/game_manager.h"
#include "battle/view/manager/context_sounds.h"

void LobbySceneContext::EnterContext() {
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnLobbySceneEntered();
    QARVO::Play::Manager::ContextSounds::EnterLobby();
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnServiceReady();
    GameManager::Instance().StartRoutine(EnterRoutine());
}

platform::FrameRoutine LobbySceneContext::EnterRoutine() {
    co_yield platform::WaitNextFrame{};
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnFinishLoading();
}

platform::FrameRoutine LobbySceneContext::LeaveContext() {
    QARVO::Play::Manager::ContextSounds::Leave();
    co_yield platform::WaitNextFrame{};
}
