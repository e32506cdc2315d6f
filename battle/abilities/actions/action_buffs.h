#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QARVO::Play::Action {

class ActionContext;

// Attaches the buffs, in order, to the actor with `targetSerial`, cast by the actor recorded as owner of
// the acting actor while that one is still in the battle. Nothing is attached without either party.
void AttachActionBuffs(const ActionContext& context, int32_t actingSerial, int32_t targetSerial, const std::vector<std::string>& buffIds);

// Whether `timing` (a fraction of the whole run) is reached; a run of no length reaches every timing.
bool RunFractionReached(float timing, float wholePassedTime, float totalTime);

}  // namespace QARVO::Play::Action
