#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "battle/abilities/events/abstract_event_trigger.h"
#include "data/battle_records/actions/action_types.h"
#include "foundation/event_disp/params/action_type.h"

// The trigger kinds of characters, areas and projectiles. Each reports the trigger type of its own name.
namespace QARVO::Play::EventAction {

using EntityParam = Entities::IEntity*;

class NullEventTrigger : public AbstractEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::NullEventTrigger; }
};

// Fires every interval of its target's living time; the clock restarts while the target is dead.
class IntervalEventTrigger : public AbstractEventTrigger {
public:
    int32_t TargetSerial = 0;
    float MinSeconds = 0;
    float Seconds = 0;
    float ElapsedTime = 0;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::IntervalEventTrigger; }
    bool NeedUpdate() const override { return true; }
    bool Invoke(IEventAction& eventAction) override;
    void OnUpdate(IEventAction& eventAction, float deltaTime) override;
    virtual void Init(int32_t targetSerial, float minSeconds, float seconds);
    virtual void OnInterval(IEventAction& eventAction);

private:
    // A uniform draw between MinSeconds and Seconds when MinSeconds is above 0 and differs; else Seconds.
    float GetIntervalTime();

    // Below 0 until the first interval is drawn, which needs the world of the context.
    float _intervalTime = -1;
};

class DeathrattleEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    Components::HasAliveComponent* Entity = nullptr;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::DeathrattleEventTrigger; }
};

class HpBelowPercentEventTrigger : public HpPercentEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::HpBelowPercentEventTrigger; }
    using HpPercentEventTrigger::Invoke;
    bool Invoke(HpPercentParam param, IEventAction& eventAction) override;
};

class HpAbovePercentEventTrigger : public HpPercentEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::HpAbovePercentEventTrigger; }
    using HpPercentEventTrigger::Invoke;
    bool Invoke(HpPercentParam param, IEventAction& eventAction) override;
};

class HpBelowPercentIntervalEventTrigger : public HpPercentIntervalEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::HpBelowPercentIntervalEventTrigger; }

protected:
    bool Crosses(const HpPercentParam& param) const override {
        return param.Ratio <= TargetHpPercent && TargetHpPercent < param.PrevRatio;
    }
};

class HpAbovePercentIntervalEventTrigger : public HpPercentIntervalEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::HpAbovePercentIntervalEventTrigger; }

protected:
    bool Crosses(const HpPercentParam& param) const override {
        return param.PrevRatio < TargetHpPercent && TargetHpPercent <= param.Ratio;
    }
};

// Counts attacks at least AttackCoolTime apart and fires on every AttackCount-th counted one.
class AttackEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    int32_t AttackCount = 1;
    float AttackCoolTime = 0;
    float ElapsedAttackSeconds = 0;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::AttackEventTrigger; }
    void OnUpdate(IEventAction& eventAction, float deltaTime) override;
    bool Invoke(IEventAction& eventAction) override;
    using CoolTimeParamEventTrigger::Invoke;
    bool Invoke(EntityParam attacked, IEventAction& eventAction) override;

private:
    int32_t _curAttackCount = 0;
};

// The same rules for critical hits.
class CriticalAttackEventTrigger : public AttackEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::CriticalAttackEventTrigger; }
};

class AttackBuffEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    std::string BuffId;
    int32_t AttackCount = 1;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::AttackBuffEventTrigger; }
    bool Invoke(IEventAction& eventAction) override;
    using CoolTimeParamEventTrigger::Invoke;
    bool Invoke(EntityParam attacked, IEventAction& eventAction) override;

private:
    int32_t _curAttackCount = 0;
};

class AttackHpRatioEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    bool IsAbove = false;
    float HpPercent = 0;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::AttackHpRatioEventTrigger; }
    bool Invoke(IEventAction& eventAction) override;
    using CoolTimeParamEventTrigger::Invoke;
    bool Invoke(EntityParam attacked, IEventAction& eventAction) override;

private:
    // The targets hit so far, for the first-hit rule of a full-health threshold.
    std::set<int32_t> serials;
};

class AttackBossEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::AttackBossEventTrigger; }
    bool Invoke(IEventAction& eventAction) override;
    using CoolTimeParamEventTrigger::Invoke;
};

class KillEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    int32_t KillCount = 1;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::KillEventTrigger; }
    using CoolTimeParamEventTrigger::Invoke;
    bool Invoke(EntityParam killed, IEventAction& eventAction) override;

private:
    int32_t _curKillCount = 0;
};

class GotHealEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::GotHealEventTrigger; }
};

class GiveHealEventTrigger : public CoolTimeParamEventTrigger<EntityParam> {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::GiveHealEventTrigger; }
};

// Fires once, RemainSeconds of frame time after the event was added; 0 or less never fires.
class CreateAfterNSecondsEventTrigger : public AbstractEventTrigger {
public:
    float RemainSeconds = 0;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::CreateAfterNSecondsEventTrigger; }
    bool NeedUpdate() const override { return true; }
    void OnUpdate(IEventAction& eventAction, float deltaTime) override;
};

// The buff of this trigger's carrier, cast on a bearer that died.
struct BuffEventTriggerParam {
    Entities::IEntity* Target = nullptr;
    std::string BuffId;
};

class BuffEventTrigger : public CoolTimeParamEventTrigger<BuffEventTriggerParam> {
public:
    using Param = BuffEventTriggerParam;
    std::string BuffId;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::BuffEventTrigger; }
    using CoolTimeParamEventTrigger::Invoke;
    bool Invoke(Param param, IEventAction& eventAction) override;
};

// Counts hits taken; every HitCount-th fires when the cool time allows.
class GotHitEventTrigger : public CoolTimeEventTrigger {
public:
    int32_t HitCount = 1;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::GotHitEventTrigger; }
    bool Invoke(IEventAction& eventAction) override;

private:
    int32_t _curHitCount = 0;
};

// Every Count-th use of the skill container ActionIdx.
class InvokeActionEventTrigger : public AbstractEventTrigger, public IParamEventTrigger<ActionType> {
public:
    ActionType ActionIdx = ActionType::Skill_1;
    int32_t Count = 1;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::InvokeActionEventTrigger; }
    using AbstractEventTrigger::Invoke;
    bool Invoke(ActionType containerIndex, IEventAction& eventAction) override;
    void Init(ActionType actionType, int32_t count) {
        ActionIdx = actionType;
        Count = count;
        _curCount = 0;
    }

private:
    int32_t _curCount = 0;
};

// Fires for a used skill whose status holds every flag of ActionStatusType (any non-basic skill for Basic).
class InvokeStatusActionEventTrigger : public AbstractEventTrigger, public IParamEventTrigger<ActionStatusType> {
public:
    ::ActionStatusType ActionStatusType = ::ActionStatusType::Basic;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::InvokeStatusActionEventTrigger; }
    using AbstractEventTrigger::Invoke;
    bool Invoke(::ActionStatusType status, IEventAction& eventAction) override;
    void Init(::ActionStatusType actionStatusType) { ActionStatusType = actionStatusType; }
};

}  // namespace QARVO::Play::EventAction
