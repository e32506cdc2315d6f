#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "battle/abilities/events/event_contracts.h"

namespace QARVO::Play::Entities {
class IEntity;
}
namespace QARVO::Play::Components {
class HasAliveComponent;
}

namespace QARVO::Play::EventAction {

// The invocation protocol every trigger kind shares: the invocation limit, the speech line and the
// hand-over to the action (with the moment's parameter when the action takes one).
class AbstractEventTrigger : public virtual IEventTrigger {
public:
    // Most invocations granted; 0 or less: no limit.
    int32_t MaxInvokeCount = -1;
    int32_t CurInokeCount = 0;
    std::string Message;

    void SetContext(const EventContext& context) override { this->context = context; }
    bool NeedUpdate() const override { return false; }
    void OnUpdate(IEventAction& /*eventAction*/, float /*deltaTime*/) override {}
    // The base rule: counts the invocation, shows the speech line and runs the action.
    bool Invoke(IEventAction& eventAction) override;

    void SetMaxCount(int32_t count) {
        MaxInvokeCount = count;
        CurInokeCount = 0;
    }
    void SetMessage(std::string message, bool showMessage) {
        Message = std::move(message);
        _showMessage = showMessage;
    }
    bool CanInvoke() const { return MaxInvokeCount <= 0 || CurInokeCount < MaxInvokeCount; }

    // Counts the invocation and hands `param` to an action that takes a T; any other action runs
    // plainly, after the speech line.
    template <class T>
    bool InvokeWithParam(T param, IEventAction& eventAction) {
        if (!CanInvoke()) return false;
        ++CurInokeCount;
        if (auto* taking = dynamic_cast<IParamEventAction<T>*>(&eventAction)) {
            taking->Invoke(param);
        } else {
            ShowMessage();
            eventAction.Invoke();
        }
        return true;
    }

protected:
    void ShowMessage();
    // The plain invocation of a kind that needs its moment's parameter.
    [[noreturn]] static void RefusePlainInvoke(const char* kind);

    bool _showMessage = false;
    EventContext context;
};

// A trigger with a cool time: ready when CoolTime seconds have passed since it last fired.
class CoolTimeEventTrigger : public AbstractEventTrigger {
public:
    float CoolTime = 0;
    float ElapsedSeconds = 0;

    bool NeedUpdate() const override { return true; }
    void OnUpdate(IEventAction& /*eventAction*/, float deltaTime) override { ElapsedSeconds += deltaTime; }
    bool Invoke(IEventAction& eventAction) override;

    // Ready at once.
    void Init(float coolTime) {
        CoolTime = coolTime;
        ElapsedSeconds = coolTime;
    }
    bool CoolTimeDone() const { return CoolTime <= ElapsedSeconds; }
    void ClearCoolTime() { ElapsedSeconds = CoolTime; }
    void StartCoolTime() { ElapsedSeconds = 0; }
};

template <class T>
class CoolTimeParamEventTrigger : public CoolTimeEventTrigger, public IParamEventTrigger<T> {
public:
    using CoolTimeEventTrigger::Invoke;
    bool Invoke(T param, IEventAction& eventAction) override { return InvokeInternal(param, eventAction); }

protected:
    // The cool time restarts after the action has returned.
    bool InvokeInternal(T param, IEventAction& eventAction) {
        if (!CoolTimeDone() || !InvokeWithParam(param, eventAction)) return false;
        StartCoolTime();
        return true;
    }
};

// A hit-point change: the entity, its new and its previous hit points over its maximum.
struct HpPercentParam {
    Components::HasEventComponent* EventEntity = nullptr;
    float Ratio = 0;
    float PrevRatio = 0;
};

// A trigger offered the hit-point ratio changes of its carrier.
class HpPercentEventTrigger : public AbstractEventTrigger, public IParamEventTrigger<HpPercentParam> {
public:
    // A fraction of the maximum hit points.
    float TargetHpPercent = 0;

    using AbstractEventTrigger::Invoke;
    bool Invoke(HpPercentParam param, IEventAction& eventAction) override { return InvokeWithParam(param, eventAction); }
    void Init(float targetHpPercent) { TargetHpPercent = targetHpPercent; }
};

// Latches when the ratio crosses the threshold, then fires every Seconds of the carrier's living time.
class HpPercentIntervalEventTrigger : public HpPercentEventTrigger {
public:
    int32_t TargetSerial = 0;
    float Seconds = 0;
    float ElapsedTime = 0;
    bool IsTriggered = false;

    bool NeedUpdate() const override { return true; }
    bool Invoke(IEventAction& eventAction) override;
    bool Invoke(HpPercentParam param, IEventAction& eventAction) override;
    void OnUpdate(IEventAction& eventAction, float deltaTime) override;
    virtual void Init(const Components::HasAliveComponent& target, float seconds, float targetHpPercent);
    virtual void OnInterval(IEventAction& eventAction);

protected:
    // Whether the change crosses the threshold in the kind's direction.
    virtual bool Crosses(const HpPercentParam& param) const = 0;
};

}  // namespace QARVO::Play::EventAction
