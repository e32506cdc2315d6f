#include "apps/qarvo/debug_stage_start.h"

#include <utility>

#include "app/abstract_scene_context.h"
#include "app/game_manager.h"
#include "battle/core/scene/game_play_data.h"
#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "player/my_info/my_info.h"

void DebugStageStart::Install(std::string stageId, uint32_t seed) {
    platform::SceneObject& object = platform::SceneObject::Create("DebugStageStart");
    object.KeepAcrossSceneLoads();
    auto& start = object.AddComponent<DebugStageStart>();
    start.stageId_ = std::move(stageId);
    start.seed_ = seed;
}

void DebugStageStart::Update() {
    if (started_) return;
    GameManager* manager = GameManager::Existing();
    if (!manager || !manager->CurrentSceneContext() || manager->CurrentSceneContext()->ContextType() != GameContextType::Lobby) return;
    if (AbstractSceneContext::IsLoading || manager->CurrentLoadingContext() || manager->IsLeavingCurrentScene) return;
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
    manager->StartRoutine(manager->LoadInGameSceneContext(std::move(data), false));
}
