#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/game_loop.h"

// What the design-data check found: one line per table, data set and resource that loaded, and every
// fault of the load ("table T, key K: message"; the key where one record is at fault).
struct DesignDataReport {
    std::vector<std::string> Lines;
    std::vector<std::string> Errors;
};

// Loads the content root as start-up does (the asset service's initialisation, then the design data
// store's InitInfo and its whole load routine, verification and post-processing included), frame by
// frame in `loop`, going on past each fault so that all of them are reported at once.
class DesignDataCheck {
public:
    static DesignDataReport Run(platform::GameLoop& loop, std::chrono::seconds limit);
};
