/*
 * Links the battle scene's objects to the battle context. Awake publishes the instance and
 * subscribes it, and OnDestroy undoes both. SetCanvases has to run before the context's
 * EnterContext, which copies the canvases from here.
 */
#include "app/game_play_manager.h"

#include "app/game_manager.h"
#include "app/game_play_scene_context.h"
#include "battle/core/play_time/play_time_info.h"
#include "platform/ui/canvas.h"

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;

void GamePlayManager::SetCanvases(platform::Canvas* mainCanvas, platform::Canvas* popupCanvas, platform::Canvas* fullPopupCanvas,
                                  platform::Canvas* systemPopupCanvas) {
    _mainCanvas = mainCanvas;
    _popupCanvas = popupCanvas;
    _fullPopupCanvas = fullPopupCanvas;
    _systemPopupCanvas = systemPopupCanvas;
}

const EventHandlerList& GamePlayManager::Handlers() const {
    static const EventHandlerList handlers = EventHandlerList()
                                                 .On(EventDpType::GameResult, &GamePlayManager::OnGameResult)
                                                 .On(EventDpType::LoadingComplete, &GamePlayManager::OnLoadingComplete);
    return handlers;
}

void GamePlayManager::Awake() {
    _instance = this;
    EventDispatcher::Instance().Register(*this);
}

void GamePlayManager::OnDestroy() {
    // Cleared only if it still names this object, so a late destruction cannot wipe out a newer
    // instance.
    if (_instance.Get() == this) _instance.Reset();
    EventDispatcher::Instance().Unregister(*this);
}

void GamePlayManager::OnGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> param) {
    // The cast gives null in the lobby or before the first switch, and the result is then dropped.
    // EndGame comes first so the world stops ticking before the popup opens.
    auto* battle = dynamic_cast<QARVO::Play::GamePlaySceneContext*>(GameManager::Instance().CurrentSceneContext());
    if (!battle) return;
    battle->EndGame();
    battle->Presentation().ShowGameResult(std::move(param));
}

void GamePlayManager::OnLoadingComplete(std::shared_ptr<QARVO::EventDisp::LoadingCompleteParam> /*param*/) { PlayTimeInfo::Play(); }
