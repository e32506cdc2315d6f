#pragma once

#include <string>

#include "apps/qarvo-sim/sim_options.h"
#include "battle/core/scene/headless_battle_run.h"

// The result of a finished battle as one JSON object in a stable form: the request, clear or loss,
// the wave loops, the boss damage, the rewards gained, and each party character's death and
// statistics in the order they joined.
std::string ResultJson(const SimOptions& options, const QARVO::Play::HeadlessBattleOutcome& outcome);
