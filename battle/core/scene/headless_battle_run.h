#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/scene/game_play_data.h"

class IRandomRewardSimulator;

namespace QARVO::EventDisp {
class GameResultParam;
}

namespace QARVO::Play {

// How a headless battle is played: the request, the frame delta of the virtual clock and the most
// play time it may take.
struct HeadlessBattleOptions {
    GamePlayData Request;
    double FrameDeltaSeconds = 1.0 / 60;
    double MaxPlaySeconds = 1800;
    // Opens random boxes among the drops; none opens none.
    std::shared_ptr<IRandomRewardSimulator> RewardSimulator;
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

// Plays one stage without a window on the current game loop's virtual clock, as the battle context
// does: the world is built from the request's seed, the stage loads with headless templates and no
// effects, play time runs from the end of loading, and frames run until the result has been handed
// on or the play-time limit is reached. The player's party must be in the player cache.
//
// The design data must be loaded; the game loop must be headless and the current one.
HeadlessBattleOutcome PlayHeadlessBattle(const HeadlessBattleOptions& options);

}  // namespace QARVO::Play
