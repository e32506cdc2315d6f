/*
 * Keeps the bookkeeping of one action run. Init stores the record and the owner's serial,
 * InitContext turns that serial into owner and component pointers, and Start opens a run that
 * IncreaseInvokeCount counts once unless forced. The record, context, systems and components may
 * each be null, and the steps that need them are then skipped.
 */
#include "battle/abilities/actions/abstract_action.h"

#include <stdexcept>

#include "battle/abilities/actions/action_context.h"
#include "battle/core/components/action_component.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/presentation/actor_direction_controller.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actions/action_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"

namespace QARVO::Play::Action {

float AbstractAction::AttackSpeed() const {
    Status* status = statusComponent != nullptr ? statusComponent->GetFloatStatus(StatusType::AttackSpeed) : nullptr;
    return status != nullptr ? status->Value() : 0;
}

void AbstractAction::Init(ActorEntity* ownerEntity, std::shared_ptr<ActionContext> context, const ActionInfo* actionInfo,
                          int32_t actionContainerIndex) {
    _actionInfo = actionInfo;
    _actionContainerIndex = actionContainerIndex;
    // The serial has to be set before InitContext runs, because each lookup there goes by
    // _ownerSerial rather than by the entity passed in.
    _ownerSerial = ownerEntity != nullptr ? ownerEntity->Serial() : 0;
    InitContext(std::move(context));
}

void AbstractAction::InitContext(std::shared_ptr<ActionContext> context) {
    actionContext = std::move(context);
    // Cleared before the early returns, so a null context or cache leaves no owner or skill
    // component from an earlier context.
    owner = nullptr;
    skillComponent = nullptr;
    if (actionContext == nullptr) return;
    skillComponent = actionContext->SkillComponent;
    const GSystem::ManagerCacheSystem* cache = actionContext->Cache;
    if (cache == nullptr) return;
    if (cache->ActorSystem() != nullptr) owner = cache->ActorSystem()->Get(_ownerSerial);
    if (owner == nullptr) return;
    if (cache->StatusSystem() != nullptr) statusComponent = cache->StatusSystem()->GetComponent(_ownerSerial);
    if (cache->ActionSystem() != nullptr) actionComponent = cache->ActionSystem()->GetComponent(_ownerSerial);
    if (cache->AnimationSystem() != nullptr) animationComponent = cache->AnimationSystem()->GetComponent(_ownerSerial);
    if (cache->MoveSystem() != nullptr) moveComponent = cache->MoveSystem()->GetComponent(_ownerSerial);
}

void AbstractAction::Start(bool force) {
    // An unforced start of an unavailable action throws before any field changes, so the state of
    // the current run survives. With force the check is skipped and Available is not even asked.
    if (!force && !Available()) throw std::logic_error("");
    // Reopens the once-per-run gate in IncreaseInvokeCount. _invokeCount is left alone, as it adds
    // up over runs.
    _invoke = false;
    _createPassedTime = 0;

    const GSystem::ManagerCacheSystem* cache = actionContext != nullptr ? actionContext->Cache : nullptr;
    if (_actionInfo != nullptr && owner != nullptr && cache != nullptr && cache->BuffSystem() != nullptr) {
        // The owner is both caster and target of its starting buffs.
        for (const std::string& buffId : _actionInfo->StartingBuffIds) cache->BuffSystem()->TryAttachBuff(owner, owner, buffId);
    }

    // The message goes out even without a record, owner or cache, so listeners can receive an
    // empty EffectId and null pointers.
    auto param = std::make_shared<EventDisp::AttachManuallyParam>();
    param->Entity = owner;
    param->MoveComponent = moveComponent;
    param->EffectId = _actionInfo != nullptr ? _actionInfo->StartingEffectId : std::string();
    param->OwnerSystem = cache != nullptr ? cache->OwnerSystem() : nullptr;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AttachManually, param);

    SetSkipAttack(true);
}

// A forced call only adds to the count. An unforced one counts the first time in a run and also
// records this action as the container's last; later ones return at the gate.
void AbstractAction::IncreaseInvokeCount(bool force) {
    if (force) {
        ++_invokeCount;
        return;
    }
    if (_invoke) return;
    _invoke = true;
    // This call is virtual, so an override is entered again with force set. _invoke is already
    // true by then.
    IncreaseInvokeCount(true);
    if (actionComponent != nullptr) actionComponent->SetLastActionIndex(_actionContainerIndex, actionIndex);
}

void AbstractAction::SetSkipAttack(bool value) {
    if (_actionInfo == nullptr || !_actionInfo->SkipAttack || owner == nullptr || actionContext == nullptr) return;
    const GSystem::ManagerCacheSystem* cache = actionContext->Cache;
    if (cache == nullptr || cache->CharacterTriggerSystem() == nullptr) return;
    CharacterTriggerComponent* trigger = cache->CharacterTriggerSystem()->GetComponent(_ownerSerial);
    if (trigger == nullptr) return;
    trigger->SetSkipCharacterAttack(value);
    // The alive effect is the inverse of the skip flag: off while normal attacks are suppressed,
    // on again once they are allowed.
    if (ActorDirectionController* controller = owner->ActorController()) controller->SetAliveEffectActive(!value);
}

}  // namespace QARVO::Play::Action
