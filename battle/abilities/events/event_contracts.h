#pragma once

#include "battle/abilities/events/event_context.h"
#include "data/battle_records/events/event_trigger_type.h"

// The run-time halves of an event: the trigger decides when, the event action does what.
namespace QARVO::Play::EventAction {

class IEventAction {
public:
    virtual ~IEventAction() = default;
    virtual void SetContext(const EventContext& context) = 0;
    virtual void Invoke() = 0;
};

// An event action that takes the other party of the moment that fired it.
template <class T>
class IParamEventAction : public virtual IEventAction {
public:
    using IEventAction::Invoke;
    virtual void Invoke(T param) = 0;
};

class IEventTrigger {
public:
    virtual ~IEventTrigger() = default;
    virtual EventTriggerType GetTypeEnum() const = 0;
    virtual void SetContext(const EventContext& context) = 0;
    // Whether the event system must call OnUpdate every frame.
    virtual bool NeedUpdate() const = 0;
    virtual void OnUpdate(IEventAction& eventAction, float deltaTime) = 0;
    // The moment without a parameter; whether the action was granted.
    virtual bool Invoke(IEventAction& eventAction) = 0;
};

// A trigger that receives the moment's parameter of type T.
template <class T>
class IParamEventTrigger : public virtual IEventTrigger {
public:
    using IEventTrigger::Invoke;
    virtual bool Invoke(T param, IEventAction& eventAction) = 0;
};

}  // namespace QARVO::Play::EventAction
