#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/core/scene/game_mode_type.h"

namespace QARVO::Play {

// A battle request: the stage to play and the seed of the battle's random sources.
class GamePlayData {
public:
    ::GameModeType GameMode = ::GameModeType::_Undefined;
    // The id of the stage record.
    std::string MapDetailId;
    // Without a seed the world stays unseeded and every draw gives 0; the lobby always sends one.
    std::optional<uint32_t> RandomSeed;
};

}  // namespace QARVO::Play
