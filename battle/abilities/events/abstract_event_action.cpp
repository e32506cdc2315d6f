/*
 * Gives event actions their shared gate and lookups. InitBase takes the settings from the record,
 * CanInvoke combines cool time and chance, and SetCoolTime starts the wait, which is recorded per
 * action id and target serial in the carrier's event component. Everything goes through the
 * context, so SetContext has to come first; without a world the gate stays shut and the lookups
 * come back empty.
 */
#include "battle/abilities/events/abstract_event_action.h"

#include "battle/core/components/event_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/events/event_action_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"

namespace QARVO::Play::EventAction {

void AbstractEventAction::InitBase(const EventActionInfo& info) {
    EventActionId = info.EventActionId;
    CoolTime = info.CoolTime;
    Probability = info.Probability;
}

bool AbstractEventAction::HasCoolTime(int32_t targetSerial) {
    if (EventActionId.empty()) return true;
    // A missing world, carrier or event component counts as cooling down, which keeps the action
    // from running where its wait could not be recorded.
    if (context.Cache == nullptr || context.Entity == nullptr || context.Cache->EventSystem() == nullptr) return true;
    EventComponent* events = context.Cache->EventSystem()->GetComponent(*context.Entity);
    if (events == nullptr) return true;
    const int32_t serial = targetSerial == 0 ? context.Entity->Serial() : targetSerial;
    return events->IsEventActionRemainCoolTime(EventActionId, serial, CoolTime);
}

bool AbstractEventAction::IsPassProbability() {
    if (context.Cache == nullptr) return false;
    // A probability of 0.3 passes on a draw of 0.25 or exactly 0.3 and fails on 0.31.
    return context.Cache->Group().NextBoxFloat() <= Probability;
}

void AbstractEventAction::SetCoolTime(int32_t targetSerial) {
    if (EventActionId.empty() || context.Cache == nullptr || context.Entity == nullptr || context.Cache->EventSystem() == nullptr) return;
    EventComponent* events = context.Cache->EventSystem()->GetComponent(*context.Entity);
    if (events == nullptr) return;
    // Replaces 0 by the carrier's serial just as HasCoolTime does; if the two differed, the
    // recorded wait would never be found.
    events->SetEventActionCoolTime(EventActionId, targetSerial == 0 ? context.Entity->Serial() : targetSerial);
}

bool AbstractEventAction::CanInvoke(int32_t targetSerial) {
    // Asking does not start the cool time; that takes a separate call to SetCoolTime.
    const bool coolingDown = HasCoolTime(targetSerial);
    const bool passed = IsPassProbability();
    return !coolingDown && passed;
}

void AbstractEventAction::SendEffect(Entities::IEntity* entity, const std::string& effectId) const {
    auto param = std::make_shared<EventDisp::AttachManuallyParam>();
    param->Entity = entity;
    // The message is sent even for a null entity or one without a move component, so its receiver
    // must accept a null MoveComponent.
    param->MoveComponent = entity != nullptr && context.Cache != nullptr && context.Cache->MoveSystem() != nullptr
                               ? context.Cache->MoveSystem()->GetComponent(entity->Serial())
                               : nullptr;
    param->EffectId = effectId;
    param->OwnerSystem = context.Cache != nullptr ? context.Cache->OwnerSystem() : nullptr;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AttachManually, param);
}

ActorEntity* AbstractEventAction::OwnerActorOf(int32_t serial) const {
    if (context.Cache == nullptr) return nullptr;
    if (GSystem::ActorSystem* actors = context.Cache->ActorSystem()) {
        // The actor itself wins over its owner here, whereas InvokerOf prefers the owner. For an
        // actor that is owned by another, this returns the actor and InvokerOf returns the other.
        if (ActorEntity* actor = actors->Get(serial)) return actor;
    }
    const OwnerComponent* owner = context.Cache->OwnerSystem() != nullptr ? context.Cache->OwnerSystem()->GetComponent(serial) : nullptr;
    return owner != nullptr ? owner->Owner() : nullptr;
}

Entities::IEntity* AbstractEventAction::InvokerOf(int32_t serial) const {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr) return nullptr;
    Entities::IEntity* entity = context.Cache->EntitySystem()->Get(serial);
    if (entity == nullptr) return nullptr;
    const OwnerComponent* owner = context.Cache->OwnerSystem() != nullptr ? context.Cache->OwnerSystem()->GetComponent(serial) : nullptr;
    if (owner != nullptr && owner->Owner() != nullptr) return owner->Owner();
    return entity;
}

std::weak_ptr<int32_t> AbstractEventAction::WorldToken() const {
    // An empty token reads as expired, so a delayed step that checks it treats the world as gone.
    if (context.Cache == nullptr || context.Cache->EventSystem() == nullptr) return {};
    return context.Cache->EventSystem()->WorldToken();
}

}  // namespace QARVO::Play::EventAction
