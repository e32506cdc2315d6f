/*
 * Stateless helpers through which the wave links count actors, reserve spawns, start suicide
 * attacks and send events.
 */
#include "battle/core/waves/wave_chain_steps.h"

#include <memory>
#include <vector>

#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/waves/iwave_condition.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace QARVO::Play::Wave::WaveChainSteps {

// Two shared links hang on zero here: it cuts a running countdown short and ends the wait for
// suicide attacks.
int32_t MonsterCount(const GSystem::ManagerCacheSystem& cache) { return cache.ActorSystem()->MonsterCount(); }

bool BossAlive(const GSystem::ManagerCacheSystem& cache) { return !cache.ActorSystem()->AllBossMonsters().Empty(); }

// Makes one reservation per list entry, so a position listed twice gets two monsters and an empty
// list gets none. The factors come from the condition, whose WaveData must be set when it is a
// WaveCondition.
void SpawnPass(const GSystem::ManagerCacheSystem& cache, const std::string& monsterId, const std::vector<SpawnPosType>& positions,
               const IWaveCondition& condition) {
    for (SpawnPosType position : positions) {
        cache.SummonSystem()->ReserveSpawnWave(monsterId, TeamType::Monster, position, SummonReasonType::Wave, condition.Scale(),
                                               condition.HpBalance(), condition.SpeedBalance(), condition.DamageBalance(),
                                               condition.ArmorBalance(), false, GSystem::SummonSystem::SYSTEM_SERIAL);
    }
}

void StartSuicideAttacks(const GSystem::ManagerCacheSystem& cache) {
    // The attacks start only after the walk over AllMonsters has ended, so a change they make to
    // that collection cannot break the iteration. The snapshot owns nothing; the entities must
    // outlive the second loop.
    std::vector<MonsterEntity*> snapshot;
    for (const auto& [serial, monster] : cache.ActorSystem()->AllMonsters()) snapshot.push_back(monster);
    for (MonsterEntity* monster : snapshot) cache.MonsterTriggerSystem()->StartSuicideAttack(*monster);
}

void Send(EventDisp::EventDpType type) { EventDisp::EventDispatcher::Instance().SendMessage(type); }

void SendWaveCountDown(float time, float remainTime) {
    auto param = std::make_shared<EventDisp::OnUpdateWaveCountDownParam>();
    param->Time = time;
    param->RemainTime = remainTime;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::UpdateWaveCountDown, param);
}

}  // namespace QARVO::Play::Wave::WaveChainSteps
