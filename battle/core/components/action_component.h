#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/abilities/actions/iaction.h"
#include "battle/core/components/icomponent.h"
#include "foundation/event_disp/params/action_type.h"
#include "foundation/pool/ipoolable.h"

class ActionContainerInfo;

namespace QARVO::Play::Components {
class HasActionComponent;
}
namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

struct ActionComponentContext {
    QARVO::Play::Components::HasActionComponent* Entity = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
};

// The runtime actions of an actor, per skill container (1 the skill, 2 the ultimate) in Index order:
// it updates them, picks the action a use of a skill starts, and runs chain containers one action
// after another. Pooled by the action system, which fills it when the actor joins the battle.
//
// Lifetime: the container records belong to the design data store; the actions to this component.
class ActionComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    using IAction = QARVO::Play::Action::IAction;
    static constexpr int32_t kNoLastActionIndex = 2147483647;

    std::vector<std::shared_ptr<IAction>> AllActions;

    void SetContext(ActionComponentContext context) { _context = context; }
    const ActionComponentContext& Context() const { return _context; }
    void InitComponent() {}
    void OnPrepare() override {}
    void OnReturn() override;

    void SetActionGroupContainerInfo(int32_t containerIdx, const ActionContainerInfo* containerInfo);
    // Files the action under its container and reports its state changes here.
    void AddAction(std::shared_ptr<IAction> action);
    void Update(float dt);

    // nullptr when the container has no record.
    const ActionContainerInfo* GetActionContainer(int32_t containerIdx) const;
    // The action a use of the skill starts; nullptr when the container has no record or no action.
    IAction* GetActionContainerAction(int32_t containerIdx) const;
    IAction* GetActionContainerAction(ActionType actionType) const { return GetActionContainerAction(static_cast<int32_t>(actionType)); }
    int32_t LastActionIndex(int32_t containerIdx) const;
    void SetLastActionIndex(int32_t containerIdx, int32_t index) { _lastActionList[containerIdx] = index; }
    // The action at the stored position of the container's list; nullptr past its end.
    IAction* LastAction(int32_t containerIdx) const;
    // The container's action of Index `index` + 1; nullptr when there is none.
    IAction* GetNextAction(int32_t containerIdx, int32_t index) const;
    void OnActionStateChange(IAction& action, ActionStateType state, bool skipChainAction);
    // Stops every action that is still running.
    void StopAllAction();

    const std::map<int32_t, std::vector<std::shared_ptr<IAction>>>& Actions() const { return _actionContainerActions; }

private:
    const std::vector<std::shared_ptr<IAction>>* ListOf(int32_t containerIdx) const;
    IAction* SequentialChoice(int32_t containerIdx, int32_t base, int32_t lastPosition, float sequentialTime) const;
    bool HoldsChangingBuff(const ActionContainerInfo& container) const;

    ActionComponentContext _context;
    std::map<int32_t, std::vector<std::shared_ptr<IAction>>> _actionContainerActions;
    std::map<int32_t, const ActionContainerInfo*> _containerInfos;
    std::map<int32_t, int32_t> _lastActionList;
};
