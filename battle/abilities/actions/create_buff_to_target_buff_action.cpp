/*
 * Spreads buffs from one buff's bearers: the first active update looks up the serials carrying the
 * target buff and attaches the record's buffs to those that still resolve to an actor. Start
 * re-arms the flag for the next run. No timing is consulted, and actors that gain the target buff
 * later in the run are left out.
 */
#include "battle/abilities/actions/create_buff_to_target_buff_action.h"

#include <vector>

#include "battle/abilities/actions/action_buffs.h"
#include "battle/abilities/actions/action_context.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Action {

CreateBuffToTargetBuffAction::CreateBuffToTargetBuffAction(int32_t actionIndex, const CreateBuffToTargetBuffActionInfo& info)
    : AbstractActiveAction(actionIndex), _info(&info) {
    TransitState(ActionStateType::None);
}

void CreateBuffToTargetBuffAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _actived = false;
}

void CreateBuffToTargetBuffAction::Apply(Utility::ISpawnCache& /*cache*/, AreaEntity& area, const Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

void CreateBuffToTargetBuffAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    if (_actived) return;
    // Set before the lookups, so an update without bearers uses up the run's single attempt.
    _actived = true;
    const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
    if (cache == nullptr || cache->BuffSystem() == nullptr || cache->ActorSystem() == nullptr) return;
    const std::vector<int32_t>* serials = cache->BuffSystem()->BuffActorSerials().Find(_info->TargetBuffId);
    if (serials == nullptr) return;
    // Attaching may change the lists it walks.
    const std::vector<int32_t> snapshot = *serials;
    for (const int32_t serial : snapshot) {
        // The cache check above also covers actionContext, since cache is non-null only when the
        // context exists.
        if (cache->ActorSystem()->Get(serial) != nullptr) AttachActionBuffs(*actionContext, _ownerSerial, serial, _info->BuffIds);
    }
}

}  // namespace QARVO::Play::Action
