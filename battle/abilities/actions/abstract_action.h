#pragma once

#include <cstdint>
#include <memory>

#include "battle/abilities/actions/iaction.h"

class ActionComponent;
class AnimationComponent;
class MoveComponent;
class StatusComponent;

namespace QARVO::Play::Action {

// The base of every action: its record, owner and container, start with the starting buffs and
// effect, and counting one invocation per run.
//
// Lifetime: the record belongs to the design data store; the context, the owner and the owner's
// components to the battle world, which outlives the action.
class AbstractAction : public virtual IAction {
public:
    const ActionInfo* Info() const override { return _actionInfo; }
    int32_t InvokeCount() const override { return _invokeCount; }
    int32_t Index() const override { return actionIndex; }
    ::SkillComponent* SkillComponent() const override { return skillComponent; }
    int32_t ActionContainerIndex() const override { return _actionContainerIndex; }
    int32_t OwnerSerial() const { return _ownerSerial; }
    int32_t TargetSerial() const { return targetSerial; }
    bool CanNextSequentialAction(float sequentialTime) const override { return _createPassedTime < sequentialTime; }

    // The owner's attack speed stat; 0 without one.
    virtual float AttackSpeed() const;

    void Init(ActorEntity* owner, std::shared_ptr<ActionContext> actionContext, const ActionInfo* actionInfo,
              int32_t actionContainerIndex) override;
    void InitContext(std::shared_ptr<ActionContext> actionContext) override;
    void Start(bool force) override;
    void IncreaseInvokeCount(bool force) override;
    void Update(float deltaTime) override { _createPassedTime += deltaTime; }
    virtual void OnActionGroupInvoke() {}

protected:
    explicit AbstractAction(int32_t index) : actionIndex(index) {}

    // While the record asks for it, the owner makes no normal attacks.
    void SetSkipAttack(bool value);

    int32_t actionIndex = 0;
    int32_t targetSerial = 0;
    int32_t _ownerSerial = 0;
    int32_t _invokeCount = 0;
    float _createPassedTime = 0;
    bool _invoke = false;
    int32_t _actionContainerIndex = 0;
    std::shared_ptr<ActionContext> actionContext;
    ActorEntity* owner = nullptr;
    ::SkillComponent* skillComponent = nullptr;
    ::ActionComponent* actionComponent = nullptr;
    ::StatusComponent* statusComponent = nullptr;
    ::AnimationComponent* animationComponent = nullptr;
    ::MoveComponent* moveComponent = nullptr;
    const ActionInfo* _actionInfo = nullptr;
};

}  // namespace QARVO::Play::Action
