/*
 * Helpers shared by actions: one casts a list of buffs on a target, the other tests progress
 * through a whole run.
 */
#include "battle/abilities/actions/action_buffs.h"

#include "battle/abilities/actions/action_context.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/owner_system.h"

namespace QARVO::Play::Action {

void AttachActionBuffs(const ActionContext& context, int32_t actingSerial, int32_t targetSerial, const std::vector<std::string>& buffIds) {
    const GSystem::ManagerCacheSystem* cache = context.Cache;
    if (cache == nullptr || cache->BuffSystem() == nullptr || cache->ActorSystem() == nullptr) return;
    const OwnerComponent* own = cache->OwnerSystem() != nullptr ? cache->OwnerSystem()->GetComponent(actingSerial) : nullptr;
    ActorEntity* invoker = own != nullptr ? own->Owner() : nullptr;
    // An owner no longer valid is treated like a missing one: TryAttachBuff is still called for
    // each id, with a null invoker.
    if (invoker != nullptr && !invoker->IsValid) invoker = nullptr;
    ActorEntity* target = cache->ActorSystem()->Get(targetSerial);
    for (const std::string& buffId : buffIds) cache->BuffSystem()->TryAttachBuff(invoker, target, buffId);
}

bool RunFractionReached(float timing, float wholePassedTime, float totalTime) {
    // Guards the division, and answers true where ActiveRatioReached answers false. Otherwise, 1.2
    // passed of 2 gives 0.6, which reaches a timing of 0.5.
    if (totalTime <= 0) return true;
    return timing <= wholePassedTime / totalTime;
}

}  // namespace QARVO::Play::Action
