/*
 * Runs an event action when its trigger allows it, counting the run and showing a message first.
 * The cool time trigger adds a wait after each successful run. The HP trigger works in two steps:
 * a crossing of the threshold arms it, and frame updates then run the action at a fixed interval
 * while the target lives.
 */
#include "battle/abilities/events/abstract_event_trigger.h"

#include <memory>
#include <stdexcept>

#include "battle/core/components/alive_component.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

namespace QARVO::Play::EventAction {

bool AbstractEventTrigger::Invoke(IEventAction& eventAction) {
    if (!CanInvoke()) return false;
    // Counted before the action runs, so an action that leads back to this trigger meets the new
    // count.
    ++CurInokeCount;
    ShowMessage();
    eventAction.Invoke();
    return true;
}

void AbstractEventTrigger::ShowMessage() {
    if (Message.empty() || !_showMessage) return;
    auto param = std::make_shared<EventDisp::OnShowTriggerMessageParam>();
    // Points at the trigger's own context, not a copy, so a listener must not keep it longer than
    // the trigger lives.
    param->EventContext = &context;
    param->Message = Message;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ShowTriggerMessage, param);
}

void AbstractEventTrigger::RefusePlainInvoke(const char* kind) {
    throw std::logic_error(std::string(kind) + " takes its moment's parameter; a plain invocation is not supported");
}

bool CoolTimeEventTrigger::Invoke(IEventAction& eventAction) {
    // A refused invocation leaves the cool time untouched.
    if (!CoolTimeDone() || !AbstractEventTrigger::Invoke(eventAction)) return false;
    StartCoolTime();
    return true;
}

void HpPercentIntervalEventTrigger::Init(const Components::HasAliveComponent& target, float seconds, float targetHpPercent) {
    TargetSerial = target.Serial();
    Seconds = seconds;
    TargetHpPercent = targetHpPercent;
}

bool HpPercentIntervalEventTrigger::Invoke(IEventAction& /*eventAction*/) { RefusePlainInvoke("HpPercentIntervalEventTrigger"); }

bool HpPercentIntervalEventTrigger::Invoke(HpPercentParam param, IEventAction& /*eventAction*/) {
    // Arming happens once; later crossings answer false.
    if (IsTriggered || !Crosses(param)) return false;
    IsTriggered = true;
    // The first invocation comes with the next frame update.
    ElapsedTime = Seconds;
    return true;
}

void HpPercentIntervalEventTrigger::OnUpdate(IEventAction& eventAction, float deltaTime) {
    if (!IsTriggered || context.Cache == nullptr) return;
    GSystem::EntitySystem* entities = context.Cache->EntitySystem();
    GSystem::AliveSystem* alive = context.Cache->AliveSystem();
    if (entities == nullptr || alive == nullptr || entities->Get(TargetSerial) == nullptr) return;
    const AliveComponent* life = alive->GetComponent(TargetSerial);
    if (life == nullptr) return;
    if (life->IsDead) {
        // A target that comes back to life waits a full interval before the next run.
        ElapsedTime = 0;
        return;
    }
    ElapsedTime += deltaTime;
    if (ElapsedTime >= Seconds) OnInterval(eventAction);
}

void HpPercentIntervalEventTrigger::OnInterval(IEventAction& eventAction) {
    // The overshoot is dropped: with 2 seconds set, reaching 2.1 starts again from 0, not 0.1.
    ElapsedTime = 0;
    // Names the base version because this class's own plain Invoke throws.
    AbstractEventTrigger::Invoke(eventAction);
}

}  // namespace QARVO::Play::EventAction
