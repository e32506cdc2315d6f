#include "battle/core/systems/loading_system.h"

#include <memory>

#include "app/current_loading_context.h"
#include "app/lobby_to_in_game_step.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace QARVO::Play::GSystem {

void LoadingSystem::LoadAsset(const std::string& mapDetailId) {
    _mapDetailId = mapDetailId;
    _loadingEnded = false;
    if (LoadingContext* loading = CurrentLoadingContext()) loading->SetLobbyToInGameStep(LobbyToInGameStep::LoadEffect);
    auto param = std::make_shared<EventDisp::PreloadStageEffectParam>();
    param->LoadingSystem = this;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::PreloadStageEffect, param);
}

void LoadingSystem::OnLoadingEnd() {
    if (_loadingEnded) return;
    _loadingEnded = true;
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnFinishLoading();
}

}  // namespace QARVO::Play::GSystem
