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
    // Off (the default): the party makes only its normal attacks. On, a battle whose fever keeps
    // being answered can keep spawning fever chests while its last wave waits for its monsters to leave,
    // and never end; so automatic play stays a choice until that is settled.
    bool AutoPlay = false;

    // The options, or the reason they cannot be used in `error`.
    static std::optional<SimOptions> Parse(int argc, char** argv, std::string& error);
};
