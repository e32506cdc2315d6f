#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/abilities/actions/action_state_type.h"

class ActionInfo;
class ActorEntity;
class SkillComponent;

namespace QARVO::Play::Action {

class ActionContext;

// A runtime skill action, made from one action record of a skill container. The owner's action
// component holds it and updates it once per fixed step; every state change is reported to the
// callback with whether the change may continue a chain.
class IAction {
public:
    // (the action, its state after the change, whether chains are to skip this change)
    using StateCallback = std::function<void(IAction&, ActionStateType, bool)>;

    virtual ~IAction() = default;

    virtual const ActionInfo* Info() const = 0;
    virtual ActionStateType State() const = 0;
    virtual int32_t InvokeCount() const = 0;
    // Position in the container's action list.
    virtual int32_t Index() const = 0;
    // Seconds in the current state.
    virtual float PassedTime() const = 0;
    virtual ::SkillComponent* SkillComponent() const = 0;
    // 1 for the skill, 2 for the ultimate; also the damage type of what the action spawns.
    virtual int32_t ActionContainerIndex() const = 0;
    // True while the time since the last start is below `sequentialTime`.
    virtual bool CanNextSequentialAction(float sequentialTime) const = 0;
    virtual void Init(ActorEntity* owner, std::shared_ptr<ActionContext> actionContext, const ActionInfo* actionInfo,
                      int32_t actionContainerIndex) = 0;
    virtual void InitContext(std::shared_ptr<ActionContext> actionContext) = 0;
    virtual void InitCallback(StateCallback callback) = 0;
    virtual bool Available() const = 0;
    // True while idle, waiting for the slot or stopped.
    virtual bool ActionDone() const = 0;
    // Without force, an action that is not available throws std::logic_error.
    virtual void Start(bool force) = 0;
    virtual void IncreaseInvokeCount(bool force) = 0;
    virtual void Stop() = 0;
    virtual void Update(float deltaTime) = 0;
};

// An action with phases.
class IActiveAction : public virtual IAction {
public:
    // Seconds of the wind-up.
    virtual float StartTime() const = 0;
    virtual float ActiveTime() const = 0;
    // Seconds from the end of the wind-up to the recovery: lead-in, active phase and tail.
    virtual float WholeActiveTime() const = 0;
    // Seconds since the run began.
    virtual float WholePassedTime() const = 0;
};

// An action that may hold back the next action of its chain.
class IChainActionCondition {
public:
    virtual ~IChainActionCondition() = default;
    virtual bool CanNextAction() const = 0;
};

}  // namespace QARVO::Play::Action
