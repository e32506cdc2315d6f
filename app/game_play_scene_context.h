#pragma once

#include <memory>

#include "app/abstract_scene_context.h"
#include "battle/core/fever/fever_gauge_store.h"
#include "battle/core/presentation/battle_presentation.h"
#include "battle/core/result/battle_result_service.h"
#include "battle/core/scene/game_play_data.h"
#include "battle/core/world/manual_system_group.h"

class IRandomRewardSimulator;

namespace QARVO::Play {

// The battle's scene context. Entering it builds the battle world from the request (seeded with the
// request's seed), publishes it through SystemCache, stops play time until the loading page reports
// that loading is complete, and starts the stage loading. While UpdateGame is set it ticks the world
// every frame with the play-time frame delta and every fixed step with the play-time fixed delta and
// one more turn (also while play time is stopped). Leaving it drops the world whole.
//
// Lifetime: made once per run by the game manager and used for every battle; a world lives from
// EnterContext to LeaveContext.
class GamePlaySceneContext : public AbstractSceneContext {
public:
    GamePlaySceneContext();
    ~GamePlaySceneContext() override;

    // The world is ticked only while this is set.
    bool UpdateGame = false;

    GameContextType ContextType() const override { return GameContextType::GamePlay; }
    // The request of the next EnterContext.
    void SetData(GamePlayData data) { _gamePlayData = std::move(data); }
    // The request of the battle entered last (or of the next one, once set).
    const GamePlayData& Data() const { return _gamePlayData; }
    void EnterContext() override;
    platform::FrameRoutine LeaveContext() override;
    void Update() override;
    void FixedUpdate() override;

    void StopGame() { UpdateGame = false; }
    void ResumeGame() { UpdateGame = true; }
    // World updates stop: the game has ended.
    void EndGame() { UpdateGame = false; }
    // Starts the game manager's return to the lobby on the persistent routine host.
    void CleanUpAndGoToLobby();

    // The presentation of the battles to come: a headless one until the view installs its own.
    void SetPresentation(std::unique_ptr<IBattlePresentation> presentation);
    IBattlePresentation& Presentation() const { return *_presentation; }
    // Where the battles to come hand their results; none until the game services install theirs.
    void SetResultService(std::shared_ptr<IBattleResultService> service) { _resultService = std::move(service); }
    // Where the battles to come save the fever gauge: the signed-in player's in-game service unless set.
    void SetFeverGaugeStore(std::shared_ptr<Fever::IFeverGaugeStore> store) { _feverGaugeStore = std::move(store); }
    // What the battles to come draw random rewards with; none (no random boxes) until the game services install theirs.
    void SetRewardSimulator(std::shared_ptr<IRandomRewardSimulator> simulator) { _rewardSimulator = std::move(simulator); }
    bool HasResultService() const { return _resultService != nullptr; }
    bool HasRewardSimulator() const { return _rewardSimulator != nullptr; }

private:
    void ForgetSceneCanvases();
    void ForgetWorld();
    void ConnectWorld();

    std::unique_ptr<GSystem::ManualSystemGroup> _manualSystemGroup;
    GamePlayData _gamePlayData;
    std::unique_ptr<IBattlePresentation> _presentation;
    std::shared_ptr<IBattleResultService> _resultService;
    std::shared_ptr<Fever::IFeverGaugeStore> _feverGaugeStore;
    std::shared_ptr<IRandomRewardSimulator> _rewardSimulator;
};

}  // namespace QARVO::Play
