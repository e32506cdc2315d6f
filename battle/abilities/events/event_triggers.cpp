/*
 * Decides when events fire. Triggers run by the clock gather frame time in OnUpdate, while the
 * others are handed a moment through Invoke, drop what doesn't match, count the rest and pass the
 * survivors to a base class method that handles the action. Counters and clocks live in the
 * trigger, so one trigger object serves one event. The context must be set first, since life,
 * buffs and random draws are reached through its cache.
 */
#include "battle/abilities/events/event_triggers.h"

#include "battle/abilities/buffs/ibuff.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::EventAction {
namespace {

// Null covers a missing cache, a missing system and an entity without life alike, so callers need
// a single test.
const AliveComponent* LifeOf(const EventContext& context, int32_t serial) {
    if (context.Cache == nullptr || context.Cache->AliveSystem() == nullptr) return nullptr;
    return context.Cache->AliveSystem()->GetComponent(serial);
}

}  // namespace

void IntervalEventTrigger::Init(int32_t targetSerial, float minSeconds, float seconds) {
    TargetSerial = targetSerial;
    MinSeconds = minSeconds;
    Seconds = seconds;
    // Marks the interval as not drawn; the first OnUpdate that finds the target replaces it.
    _intervalTime = -1;
}

// With MinSeconds 2, Seconds 5 and a draw of 0.5 the interval is 2 + 0.5 * 3 = 3.5. A fixed
// interval takes nothing from the shared battle stream, so it doesn't shift later draws.
float IntervalEventTrigger::GetIntervalTime() {
    if (MinSeconds <= 0 || MinSeconds == Seconds || context.Cache == nullptr) return Seconds;
    platform::Random& random = context.Cache->Group().RandomStream(GSystem::BattleRandomStream::EventTriggerInterval);
    return MinSeconds + static_cast<float>(random.NextDouble()) * (Seconds - MinSeconds);
}

// This kind fires from its clock, so the plain call is refused. OnInterval names the base version
// explicitly to get past this override.
bool IntervalEventTrigger::Invoke(IEventAction& /*eventAction*/) { RefusePlainInvoke("IntervalEventTrigger"); }

void IntervalEventTrigger::OnUpdate(IEventAction& eventAction, float deltaTime) {
    if (context.Cache == nullptr || context.Cache->EntitySystem() == nullptr) return;
    if (context.Cache->EntitySystem()->Get(TargetSerial) == nullptr) return;
    const AliveComponent* life = LifeOf(context, TargetSerial);
    if (life == nullptr) return;
    if (_intervalTime < 0) _intervalTime = GetIntervalTime();
    if (life->IsDead) {
        ElapsedTime = 0;
        return;
    }
    ElapsedTime += deltaTime;
    // Fires at most once per update, and time beyond the interval is dropped: with an interval of
    // 1, a step of 2.5 gives one firing and a clock back at 0.
    if (ElapsedTime >= _intervalTime) OnInterval(eventAction);
}

// Clock and next interval are set before the action is tried, so a refused firing also waits a
// whole new interval.
void IntervalEventTrigger::OnInterval(IEventAction& eventAction) {
    ElapsedTime = 0;
    _intervalTime = GetIntervalTime();
    AbstractEventTrigger::Invoke(eventAction);
}

// A limit of 0 or less means no limit. With a threshold of 0.5, a fall from 0.6 to 0.5 fires, but
// one from 0.5 to 0.4 does not, as the line was already reached.
bool HpBelowPercentEventTrigger::Invoke(HpPercentParam param, IEventAction& eventAction) {
    if (MaxInvokeCount > 0 && CurInokeCount >= MaxInvokeCount) return false;
    if (!(param.Ratio <= TargetHpPercent && TargetHpPercent < param.PrevRatio)) return false;
    return InvokeWithParam(param, eventAction);
}

// With a threshold of 0.5, a rise from 0.5 to 0.6 fires, while one from 0.4 to 0.5 must still go
// beyond the line.
bool HpAbovePercentEventTrigger::Invoke(HpPercentParam param, IEventAction& eventAction) {
    if (MaxInvokeCount > 0 && CurInokeCount >= MaxInvokeCount) return false;
    if (!(param.PrevRatio <= TargetHpPercent && TargetHpPercent < param.Ratio)) return false;
    return InvokeWithParam(param, eventAction);
}

void AttackEventTrigger::OnUpdate(IEventAction& eventAction, float deltaTime) {
    CoolTimeParamEventTrigger::OnUpdate(eventAction, deltaTime);
    ElapsedAttackSeconds += deltaTime;
}

bool AttackEventTrigger::Invoke(IEventAction& /*eventAction*/) { RefusePlainInvoke("AttackEventTrigger"); }

// With AttackCount 3 and AttackCoolTime 0.5, attacks at 0, 0.2, 0.6 and 1.2 seconds are counted,
// ignored, counted and counted, so the last one fires. An ignored attack leaves the clock running.
bool AttackEventTrigger::Invoke(EntityParam attacked, IEventAction& eventAction) {
    if (ElapsedAttackSeconds < AttackCoolTime) return false;
    ElapsedAttackSeconds = 0;
    if (++_curAttackCount < AttackCount) return false;
    _curAttackCount = 0;
    return InvokeInternal(attacked, eventAction);
}

bool AttackBuffEventTrigger::Invoke(IEventAction& /*eventAction*/) { RefusePlainInvoke("AttackBuffEventTrigger"); }

// Attacks on targets without the buff count too; what matters is whether the target of the
// AttackCount-th attack bears it. The count restarts even if that check fails.
bool AttackBuffEventTrigger::Invoke(EntityParam attacked, IEventAction& eventAction) {
    if (++_curAttackCount < AttackCount) return false;
    _curAttackCount = 0;
    if (attacked == nullptr || context.Cache == nullptr || context.Cache->BuffSystem() == nullptr) return false;
    const BuffComponent* buffs = context.Cache->BuffSystem()->GetComponent(attacked->Serial());
    if (buffs == nullptr) return false;
    bool bears = false;
    for (const auto& [serial, buff] : buffs->Buffs()) bears = bears || buff->GetBuffId() == BuffId;
    return bears && InvokeInternal(attacked, eventAction);
}

bool AttackHpRatioEventTrigger::Invoke(IEventAction& /*eventAction*/) { RefusePlainInvoke("AttackHpRatioEventTrigger"); }

bool AttackHpRatioEventTrigger::Invoke(EntityParam attacked, IEventAction& eventAction) {
    if (attacked == nullptr) return false;
    const AliveComponent* life = LifeOf(context, attacked->Serial());
    if (life == nullptr) return false;
    // At a threshold of 1 the first attack on a target passes whatever its ratio, so a target
    // already down to 0.9 still matches once. insert().second is true just for a new serial; later
    // attacks use the comparison below.
    if (HpPercent == 1 && serials.insert(attacked->Serial()).second) return InvokeInternal(attacked, eventAction);
    const float ratio = life->HpRatio();
    const bool matches = IsAbove ? ratio >= HpPercent : ratio <= HpPercent;
    return matches && InvokeInternal(attacked, eventAction);
}

bool AttackBossEventTrigger::Invoke(IEventAction& /*eventAction*/) { RefusePlainInvoke("AttackBossEventTrigger"); }

// The count restarts before the base decides, so a refused firing costs a full KillCount.
bool KillEventTrigger::Invoke(EntityParam killed, IEventAction& eventAction) {
    if (++_curKillCount < KillCount) return false;
    _curKillCount = 0;
    return InvokeInternal(killed, eventAction);
}

void CreateAfterNSecondsEventTrigger::OnUpdate(IEventAction& eventAction, float deltaTime) {
    // Also keeps the trigger from firing twice, as the remaining time stays at or below 0 after
    // the firing.
    if (RemainSeconds <= 0) return;
    RemainSeconds -= deltaTime;
    if (RemainSeconds <= 0) InvokeWithParam(context.Entity, eventAction);
}

bool BuffEventTrigger::Invoke(Param param, IEventAction& eventAction) {
    if (param.BuffId != BuffId) return false;
    // The parameter here is a buff record, not an entity, so an action that wants an entity gets
    // the target handed over directly, after the grant check and the count. Other actions take the
    // plain path without the target.
    if (auto* taking = dynamic_cast<IParamEventAction<EntityParam>*>(&eventAction)) {
        if (!CanInvoke()) return false;
        ++CurInokeCount;
        taking->Invoke(param.Target);
        return true;
    }
    return CoolTimeEventTrigger::Invoke(eventAction);
}

// Hits are counted before the base class is asked, so those taken during the cool time count as
// well.
bool GotHitEventTrigger::Invoke(IEventAction& eventAction) {
    if (++_curHitCount < HitCount) return false;
    _curHitCount = 0;
    return CoolTimeEventTrigger::Invoke(eventAction);
}

// Uses of other slots neither fire nor disturb the count.
bool InvokeActionEventTrigger::Invoke(ActionType containerIndex, IEventAction& eventAction) {
    if (containerIndex != ActionIdx) return false;
    if (++_curCount < Count) return false;
    _curCount = 0;
    return AbstractEventTrigger::Invoke(eventAction);
}

bool InvokeStatusActionEventTrigger::Invoke(::ActionStatusType status, IEventAction& eventAction) {
    if (status == ::ActionStatusType::Basic) return false;
    // Looks for a wanted flag that the status lacks. Wanting 6 with status 2 leaves 6 & ~2 = 4 and
    // refuses; status 7 leaves 0 and passes, extra flags being ignored.
    if ((static_cast<int32_t>(ActionStatusType) & ~static_cast<int32_t>(status)) != 0) return false;
    return AbstractEventTrigger::Invoke(eventAction);
}

}  // namespace QARVO::Play::EventAction
