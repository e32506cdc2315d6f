/*
 * Makes areas on the bearers of a buff, once per run. When the timing is due, ProcessActive asks
 * the buff system for the serials carrying the target buff, resolves each to an actor and leaves
 * the alive check and placement to AreaVolley. The action passes itself along as command owner.
 */
#include "battle/abilities/actions/create_area_to_target_buff_action.h"

#include <vector>

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/actions/area_volley.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Action {

// The action works with its own clone of the template; without one, CreateAreaAt turns down each
// request and no area appears.
CreateAreaToTargetBuffAction::CreateAreaToTargetBuffAction(int32_t actionIndex, const CreateAreaToTargetBuffActionInfo& info)
    : AbstractActiveAction(actionIndex), _info(&info), _areaTemplate(info.AreaTemplate ? info.AreaTemplate->Clone() : nullptr) {
    TransitState(ActionStateType::None);
}

void CreateAreaToTargetBuffAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _actived = false;
}

void CreateAreaToTargetBuffAction::Apply(Utility::ISpawnCache& /*cache*/, AreaEntity& area, const Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

void CreateAreaToTargetBuffAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    if (_actived || !ActiveRatioReached(_info->AreaTimingAttribute.Timing)) return;
    // Set before the lookups, so a run that finds no bearer at this moment does not try again
    // later.
    _actived = true;
    const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
    if (cache == nullptr || cache->BuffSystem() == nullptr || cache->ActorSystem() == nullptr) return;
    const std::vector<int32_t>* serials = cache->BuffSystem()->BuffActorSerials().Find(_info->TargetBuffId);
    if (serials == nullptr) return;
    // The list belongs to the buff system, so a copy is walked in case making areas alters it.
    const std::vector<int32_t> snapshot = *serials;
    for (const int32_t serial : snapshot) {
        ActorEntity* actor = cache->ActorSystem()->Get(serial);
        if (actor == nullptr) continue;
        AreaVolley::CreateAreaOnLiveActor(actionContext.get(), _areaTemplate, _ownerSerial, *actor, this, _actionContainerIndex);
    }
}

}  // namespace QARVO::Play::Action
