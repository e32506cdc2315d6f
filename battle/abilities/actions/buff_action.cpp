/*
 * Attaches buffs once per run to receivers picked by the record. Start notes the owner's current
 * target, and ProcessActive waits for the timing, then sends each receiver's serial through
 * AttachBuff. The target is not looked up again, so a change of target during the run has no
 * effect on who gets the buffs.
 */
#include "battle/abilities/actions/buff_action.h"

#include <vector>

#include "battle/abilities/actions/action_buffs.h"
#include "battle/abilities/actions/action_context.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Action {

BuffAction::BuffAction(int32_t actionIndex, const BuffActionInfo& info) : AbstractActiveAction(actionIndex), _info(&info) {
    TransitState(ActionStateType::None);
}

void BuffAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    // Cleared first so that a target from an earlier run cannot linger; it stays 0 when the owner
    // has no trigger component or no target.
    targetSerial = 0;
    const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
    if (cache != nullptr && cache->CharacterTriggerSystem() != nullptr) {
        const CharacterTriggerComponent* trigger = cache->CharacterTriggerSystem()->GetComponent(_ownerSerial);
        if (trigger != nullptr && trigger->TargetSerial) targetSerial = *trigger->TargetSerial;
    }
    _active = false;
    TransitState(ActionStateType::Ready);
}

void BuffAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    // A timing after the active phase attaches nothing: the base step may just have left it.
    if (_state != ActionStateType::Active || _active || !RunFractionReached(_info->InvokeTiming, WholePassedTime(), TotalTime())) return;
    // Set before the receivers are looked up, so a run makes one attempt even if the actor system
    // is absent.
    _active = true;
    switch (_info->BuffActionAttribute) {
        case BuffActionAttribute::AllCharacter: {
            const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
            if (cache == nullptr || cache->ActorSystem() == nullptr) return;
            // The serials are copied out first, so that no buff is attached while the character
            // map is being iterated.
            std::vector<int32_t> serials;
            for (const auto& [serial, character] : cache->ActorSystem()->AllCharacters()) serials.push_back(serial);
            for (const int32_t serial : serials) AttachBuff(serial);
            break;
        }
        case BuffActionAttribute::TargetActor: AttachBuff(targetSerial); break;
        case BuffActionAttribute::Self: AttachBuff(_ownerSerial); break;
        default: break;
    }
}

void BuffAction::AttachBuff(int32_t serial) {
    // Runs once per receiver: with three characters under AllCharacter the invoke count is raised
    // three times.
    IncreaseInvokeCount(false);
    if (actionContext != nullptr) AttachActionBuffs(*actionContext, _ownerSerial, serial, _info->BuffIds);
}

}  // namespace QARVO::Play::Action
