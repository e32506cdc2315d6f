/*
 * Sends a finished battle's result down one of two paths: to the player's in-game service, or
 * straight to the event bus when there is none.
 */
#include "app/services/battle_result_adapter.h"

#include <utility>

#include "app/services/player_services.h"
#include "app/services/service_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"

void BattleResultAdapter::ApplyGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> param) {
    if (!param) return;
    PlayerServices* services = ServiceManager::Instance().Player.get();
    if (!services) {
        platform::Log::Error("The battle result cannot be stored: no player is signed in");
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::GameResult, std::move(param));
        // The result has been moved away by now, and services is null, so the code below must not
        // run.
        return;
    }
    // Not awaited: this method may return before the result has been stored.
    platform::FireAndForget(services->InGame.ApplyGameResult(std::move(param)), "the battle result");
}
