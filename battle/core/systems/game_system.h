#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/core/world/base_system.h"
#include "platform/async/task.h"

namespace QARVO::StaticData {
class MapDetailInfo;
}
namespace QARVO::EventDisp {
class GameResultParam;
}

namespace QARVO::Play {
class IBattleResultService;
}

namespace QARVO::Play::GSystem {

class ActorSystem;
class AliveSystem;
class GameOverSystem;
class PlayResultSystem;
class SummonSystem;
class WaveSystem;

// Runs one battle from its start to its end: when loading is done it sets up the stage's waves and
// spawns the party, each frame it checks for the clear, and at the end it hands one result to the
// battle-result service: a loss at once, a clear one second of engine time later.
//
// A clear's result is built when the wait ends, from the world when it is still there, else from a
// copy taken when the clear was declared: the wait never reads a world that has gone.
class GameSystem : public BaseSystem {
public:
    GameSystem();
    ~GameSystem() override;

    const StaticData::MapDetailInfo* MapDetailInfo() const { return _mapDetailInfo; }

    // Waves, then the party one character after another, then StartGame. A stage id without a record
    // starts nothing.
    platform::Task<void> OnStartGame(std::string mapDetailId);
    // True on the second frame (not necessarily consecutive) on which the waves are over and no
    // monster is alive or on its way.
    bool CheckGameClear();
    // Declares the loss when no party character is left.
    bool CheckGameOver();
    // Decides the end once: later calls are ignored.
    void OnGameEnd(bool isClear);
    void OnGameResult(bool isClear);
    // Removes every monster (ForceDone); with `force` the game resumes.
    void OnKillAllMonster(bool force);
    void ResumeGame();
    bool IsEnded() const { return _isEnded; }
    // A whole copy of the result as it stands: it points into no world.
    std::shared_ptr<EventDisp::GameResultParam> BuildGameResult(bool isClear) const;

    // The result's recipient; without one a result is only logged.
    void SetResultService(std::shared_ptr<IBattleResultService> service) { _resultService = std::move(service); }
    bool HasResultService() const { return _resultService != nullptr; }
    // How the battle context resumes its updates; none outside a battle scene.
    void SetResumeHandler(std::function<void()> handler) { _resumeHandler = std::move(handler); }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    // A party character whose death has not begun.
    bool AnyCharacterStanding() const;

    WaveSystem* _waveSystem = nullptr;
    ActorSystem* _actorSystem = nullptr;
    GameOverSystem* _gameOverSystem = nullptr;
    PlayResultSystem* _playResultSystem = nullptr;
    SummonSystem* _summonSystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
    const StaticData::MapDetailInfo* _mapDetailInfo = nullptr;
    bool _isEnded = false;
    bool _startEnd = false;
    std::string _mapDetailId;
    std::shared_ptr<IBattleResultService> _resultService;
    std::function<void()> _resumeHandler;
    // Watched by the party spawns in flight and by the wait before a clear's result: once the world
    // (and this system) has gone they no longer read it.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
