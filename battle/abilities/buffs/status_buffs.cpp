/*
 * Applies a stat change or a spell of invincibility to the holder at attach. The stat change is
 * undone at detach by the key it was given, while the invincibility is started for a set number of
 * seconds.
 */
#include "battle/abilities/buffs/buff_kinds.h"
#include "battle/core/components/life_time_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"

namespace QARVO::Play::Entities {

void StatusBuff::OnAttach() {
    const GSystem::ManagerCacheSystem* cache = Context().Cache;
    if (cache) {
        if (StatusComponent* stats = cache->StatusSystem()->GetComponent(GetOwnerSerial())) {
            // The key identifies this one change among others of the same stat; without it
            // OnDetach could not take out the right one.
            _statusKey = stats->AddStatusDelta(StatusDelta);
            _applied = true;
            if (SyncLifeTime) {
                if (const LifeTimeComponent* life = cache->LifeTimeSystem()->GetComponent(InvokerSerial)) {
                    // Set before the base attach runs, so that it already sees the invoker's
                    // remaining time. An invoker without a life time component leaves the duration
                    // as it was.
                    DurationSeconds = life->RemainTime();
                }
            }
        }
    }
    AbstractBuff::OnAttach();
}

void StatusBuff::OnDetach() {
    const GSystem::ManagerCacheSystem* cache = Context().Cache;
    if (cache && _applied) {
        if (StatusComponent* stats = cache->StatusSystem()->GetComponent(GetOwnerSerial())) {
            if (Status* status = stats->GetStatus(StatusDelta.Type)) status->RemoveProcedure(_statusKey);
        }
        // Cleared even when the holder's stats are gone, so a second detach removes nothing.
        _applied = false;
    }
    AbstractBuff::OnDetach();
}

void InvincibleBuff::OnAttach() {
    AbstractBuff::OnAttach();
    const GSystem::ManagerCacheSystem* cache = Context().Cache;
    auto* holder = dynamic_cast<Components::HasInvincibleComponent*>(Context().Owner);
    if (!cache || !holder || !cache->InvincibleSystem()->GetComponent(*holder)) return;
    cache->InvincibleSystem()->StartForSeconds(*holder, DurationSeconds);
}

}  // namespace QARVO::Play::Entities
