#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/core/scene/game_mode_type.h"

// The command line of qarvo-sim:
//   --stage ID [--mode MODE] [--seed N] [--player DIR] [--frame-dt S] [--log FILE] [--max-seconds S] [--auto | --no-auto]
struct SimOptions {
    std::string Stage;
    ::GameModeType Mode = ::GameModeType::_Undefined;
    uint32_t Seed = 1;
    std::optional<std::string> PlayerFolder;
    double FrameDeltaSeconds = 1.0 / 60;
    std::optional<std::string> LogFile;
    double MaxPlaySeconds = 1800;
    // On (the default): the party plays automatically, as in the window with every automatic setting
    // on. Off (--no-auto): the party makes only its normal attacks.
    bool AutoPlay = true;

    // The options, or the reason they cannot be used in `error`.
    static std::optional<SimOptions> Parse(int argc, char** argv, std::string& error);
};
