#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/scene/game_play_data.h"
#include "battle/core/systems/map_system.h"

class IRandomRewardSimulator;

namespace platform {
class SceneObject;
}

namespace QARVO::EventDisp {
class GameResultParam;
}

namespace QARVO::Play {

namespace GSystem {
class HeadlessAutoPlay;
class IStageAssetLoader;
class ManualSystemGroup;
}
class BattleEventLog;
class RecordingBattleResultService;

// How a headless battle is played: the request, the frame delta of the virtual clock and the most
// play time it may take.
struct HeadlessBattleOptions {
    GamePlayData Request;
    double FrameDeltaSeconds = 1.0 / 60;
    double MaxPlaySeconds = 1800;
    // Opens random boxes among the drops; none opens none.
    std::shared_ptr<IRandomRewardSimulator> RewardSimulator;
    // The stage's asset loads; none skips them.
    std::shared_ptr<GSystem::IStageAssetLoader> AssetLoader;
    // Builds the map's scene objects; none builds none.
    GSystem::MapSystem::MapPrefabBuilder MapPrefabBuilder;
    // Automatic play makes the window's choices (skills, ultimates, fever answers, option cards);
    // without it the party only makes its normal attacks.
    bool AutoPlay = false;
};

// What a headless battle came to: its result (when it did not end in time, the result as it stood
// then, as a loss), the event log and the clock.
struct HeadlessBattleOutcome {
    bool Ended = false;
    std::shared_ptr<EventDisp::GameResultParam> Result;
    std::vector<std::string> Log;
    int64_t Frames = 0;
    double PlaySeconds = 0;
};

// One stage played without a window on the current game loop's virtual clock, as the battle context
// plays it: the world is built from the request's seed and published, the stage loads with headless
// templates and no effects, and play time runs from the end of loading. The results go to a
// recording service. The player's party must be in the player cache.
//
// The design data must be loaded; the game loop must be headless and the current one. Dropping the
// battle drops its world.
class HeadlessBattle {
public:
    explicit HeadlessBattle(const HeadlessBattleOptions& options);
    ~HeadlessBattle();
    HeadlessBattle(const HeadlessBattle&) = delete;
    HeadlessBattle& operator=(const HeadlessBattle&) = delete;

    void RunFrame();
    // Frames until a result has been handed on or the play-time limit is reached.
    HeadlessBattleOutcome RunToEnd();

    GSystem::ManualSystemGroup& World() const { return *world_; }
    // The results handed on; the service outlives the battle, as a result may come after it.
    const std::shared_ptr<RecordingBattleResultService>& Results() const { return results_; }
    const BattleEventLog& Log() const { return *log_; }
    double PlaySeconds() const { return playSeconds_; }

private:
    HeadlessBattleOptions options_;
    std::unique_ptr<BattleEventLog> log_;
    std::shared_ptr<RecordingBattleResultService> results_;
    std::unique_ptr<GSystem::ManualSystemGroup> world_;
    std::unique_ptr<GSystem::HeadlessAutoPlay> autoPlay_;
    platform::SceneObject* ticker_ = nullptr;
    int64_t frames_ = 0;
    double playSeconds_ = 0;
};

HeadlessBattleOutcome PlayHeadlessBattle(const HeadlessBattleOptions& options);

}  // namespace QARVO::Play
