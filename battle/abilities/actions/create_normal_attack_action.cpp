/*
 * Runs one of two active phases, chosen by the owner's type. A character places no areas here and
 * just polls its trigger component, while any other owner creates areas by timing and stores their
 * serials in _areaEntities. EnterEnd looks those serials up again to destroy what is left, then
 * empties the list for the next run.
 */
#include "battle/abilities/actions/create_normal_attack_action.h"

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/actions/area_timing_steps.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Action {

CreateNormalAttackAction::CreateNormalAttackAction(int32_t actionIndex, const CreateNormalAttackActionInfo& info)
    : AbstractMonoAreaAction(actionIndex), _info(&info), _areaTemplate(info.AreaTemplate ? info.AreaTemplate->Clone() : nullptr) {
    TransitState(ActionStateType::None);
}

void CreateNormalAttackAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _areaIndex = 0;
}

void CreateNormalAttackAction::ProcessActive(float /*dt*/) {
    if (owner != nullptr && owner->ActorType() == ::ActorType::Character) {
        const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
        const CharacterTriggerComponent* trigger =
            cache != nullptr && cache->CharacterTriggerSystem() != nullptr ? cache->CharacterTriggerSystem()->GetComponent(_ownerSerial)
                                                                           : nullptr;
        // A missing context, cache, trigger system or component counts as having no target, so the
        // attack ends instead of staying active forever.
        if (trigger != nullptr && trigger->ExistTarget()) return;
        TransitState(ActionStateType::End);
        return;
    }
    AreaTimingSteps::CreateDue(
        _info->AreaTimingAttributes, _areaIndex, [this](float timing) { return ActiveRatioReached(timing); },
        [this](const Property::AreaAttribute& attribute) {
            // CreateArea may return null, and then there is no serial to remember.
            if (AreaEntity* area = CreateArea(attribute)) _areaEntities.push_back(area->Serial());
        });
}

// Timings not yet due are dropped, not caught up on. Each serial is looked up again because an
// area may have gone since it was made.
void CreateNormalAttackAction::EnterEnd() {
    GSystem::AreaSystem* areas = actionContext != nullptr ? actionContext->AreaSystem : nullptr;
    if (areas != nullptr) {
        for (const int32_t serial : _areaEntities) {
            if (AreaEntity* area = areas->Get(serial)) areas->OnDestroyTiming(*area);
        }
    }
    // Cleared even without an area system, so that stale serials do not reach the next run.
    _areaEntities.clear();
}

}  // namespace QARVO::Play::Action
