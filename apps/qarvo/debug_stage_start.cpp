/*
 * Waits in the lobby, starts one stage there, and can end the run after its result. Update drives
 * everything frame by frame, while the GameResult handler only sets a flag that a later Update
 * acts on. The two flags move one way, from waiting to started to result handled, so one component
 * starts at most one stage.
 */
#include "apps/qarvo/debug_stage_start.h"

#include <utility>

#include "app/game_manager.h"
#include "apps/qarvo/lobby_readiness.h"
#include "battle/core/scene/game_play_data.h"
#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "player/my_info/my_info.h"

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;

void DebugStageStart::Install(std::string stageId, uint32_t seed, bool endRunAfterResult) {
    platform::SceneObject& object = platform::SceneObject::Create("DebugStageStart");
    object.KeepAcrossSceneLoads();
    auto& start = object.AddComponent<DebugStageStart>();
    start.stageId_ = std::move(stageId);
    start.seed_ = seed;
    start.endRunAfterResult_ = endRunAfterResult;
}

void DebugStageStart::Awake() { EventDispatcher::Instance().Register(*this); }

void DebugStageStart::OnDestroy() { EventDispatcher::Instance().Unregister(*this); }

const EventHandlerList& DebugStageStart::Handlers() const {
    static const EventHandlerList handlers = EventHandlerList().On(EventDpType::GameResult, &DebugStageStart::OnGameResult);
    return handlers;
}

void DebugStageStart::OnGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> /*param*/) {
    // A result that arrives before this component has started its stage is ignored and cannot end
    // the run.
    if (started_) resultHandled_ = true;
}

void DebugStageStart::Update() {
    // Tested before the started_ return below, which would otherwise keep this branch from being
    // reached.
    if (resultHandled_ && endRunAfterResult_) {
        platform::Log::Info("The stage's result has been handled; the run ends");
        platform::GameLoop::Current().Quit();
        return;
    }
    if (started_) return;
    if (!LobbyIsReady()) return;
    // Set before the stage is looked up, so an unknown id is logged once and not again on every
    // frame.
    started_ = true;
    const auto& stages = StaticInfo::Instance().MapDetailInfo;
    if (!stages || !(*stages)[stageId_]) {
        platform::Log::Error("There is no stage " + stageId_ + " to start; the game stays in the lobby");
        return;
    }
    platform::Log::Info("Starting the stage " + stageId_ + " from the lobby");
    MyInfo::SetSelectedMapId(stageId_);
    QARVO::Play::GamePlayData data;
    data.GameMode = ::GameModeType::Play;
    data.MapDetailId = stageId_;
    data.RandomSeed = seed_;
    // Not null here: LobbyIsReady returned true above, which needs an existing manager.
    GameManager* manager = GameManager::Existing();
    manager->StartRoutine(manager->LoadInGameSceneContext(std::move(data), false));
}
