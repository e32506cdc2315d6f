#pragma once

#include <string>
#include <vector>

#include "data/battle_records/maps/map_types.h"

#include "foundation/event_disp/event_dp_type.h"

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

namespace QARVO::Play::Wave {

class IWaveCondition;

// What the links of every wave chain do to the rest of the battle.
namespace WaveChainSteps {

// Live monsters plus actor spawns in progress.
int32_t MonsterCount(const GSystem::ManagerCacheSystem& cache);
bool BossAlive(const GSystem::ManagerCacheSystem& cache);
// One spawn pass: a monster of the id at each spawn position, with the condition's scale and factors.
void SpawnPass(const GSystem::ManagerCacheSystem& cache, const std::string& monsterId, const std::vector<SpawnPosType>& positions,
               const IWaveCondition& condition);
// Every live monster, bosses included, starts its suicide attack.
void StartSuicideAttacks(const GSystem::ManagerCacheSystem& cache);
void Send(EventDisp::EventDpType type);
void SendWaveCountDown(float time, float remainTime);

}  // namespace WaveChainSteps

}  // namespace QARVO::Play::Wave
