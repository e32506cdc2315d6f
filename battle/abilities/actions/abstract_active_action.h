#pragma once

#include <cstdint>

#include "battle/abilities/actions/abstract_action.h"

class ActiveActionInfo;

namespace QARVO::Play::Action {

// The phase machine of a skill action. A kind's Start starts the run and enters Ready; every update
// adds the step to the time in the state and moves on once the state's time is reached, so each
// state passed lasts at least one update: Ready (StartTime), Start (ActiveStartTime), Active
// (ActiveTime, unless the kind ends it), End (ActiveEndTime), Finish (FinishTime), then CoolTime until
// the owner's skill slot is charged, then None. Stop moves any state to Suspend, and the next update
// to CoolTime, without continuing a chain.
class AbstractActiveAction : public AbstractAction, public virtual IActiveAction {
public:
    ActionStateType State() const override { return _state; }
    float PassedTime() const override { return _passedTime; }
    const ::ActiveActionInfo* ActiveActionInfo() const { return _activeActionInfo; }

    float AttackSpeed() const override;
    void Init(ActorEntity* owner, std::shared_ptr<ActionContext> actionContext, const ActionInfo* actionInfo,
              int32_t actionContainerIndex) override;
    void InitCallback(StateCallback callback) override { _onActionStateChange = std::move(callback); }
    bool Available() const override { return _state == ActionStateType::None; }
    bool ActionDone() const override;
    void Start(bool force) override;
    void IncreaseInvokeCount(bool force) override;
    void Stop() override;
    void Update(float deltaTime) override;

    // Phase times, seconds.
    float StartTime() const override;
    virtual float ActiveStartTime() const { return 0; }
    float ActiveTime() const override;
    virtual float ActiveEndTime() const { return 0; }
    virtual float FinishTime() const;
    float WholeActiveTime() const override { return ActiveStartTime() + ActiveTime() + ActiveEndTime(); }
    float TotalTime() const { return StartTime() + WholeActiveTime() + FinishTime(); }
    float WholePassedTime() const override;

protected:
    explicit AbstractActiveAction(int32_t index) : AbstractAction(index) {}

    void TransitState(ActionStateType state);
    // The owner stops moving (true) or is released, unless the record lets it move.
    void StopMove(bool value);
    // PassedTime over ActiveTime; false while the active time is not positive.
    bool ActiveRatioReached(float timing) const;

    virtual void ProcessReady();
    virtual void ProcessStart();
    virtual void ProcessActive(float dt);
    virtual void ProcessEnd(float dt);
    virtual void ProcessFinish();
    virtual void ProcessCoolTime();
    virtual void ProcessSuspend();
    virtual void EnterNone() {}
    virtual void EnterReady() {}
    virtual void EnterStart() { StopMove(true); }
    virtual void EnterActive() {}
    virtual void EnterEnd() {}
    virtual void EnterFinish();
    virtual void EnterSuspend() {}

    ActionStateType _state = ActionStateType::Undefined;
    float _passedTime = 0;
    bool _skipChainAction = false;
    const ::ActiveActionInfo* _activeActionInfo = nullptr;
    StateCallback _onActionStateChange;
};

}  // namespace QARVO::Play::Action
