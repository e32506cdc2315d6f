/*
 * Holds an actor's actions by container index, decides which one a use of a skill starts, and
 * keeps chains going. Records and actions are filled in first; Update then drives the actions, and
 * GetActionContainerAction picks one by the container's type. Each action reports its state
 * changes through the callback set in AddAction, and OnActionStateChange starts the next action of
 * a Chain container. Picking stores nothing: the last index is set only through
 * SetLastActionIndex.
 */
#include "battle/core/components/action_component.h"

#include "battle/core/components/buff_component.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/common/needed_record.h"

// The pooled component later serves another entity, so a last index left here could start that
// entity in the middle of a sequence.
void ActionComponent::OnReturn() {
    AllActions.clear();
    _actionContainerActions.clear();
    _containerInfos.clear();
    _lastActionList.clear();
    _context = {};
}

void ActionComponent::SetActionGroupContainerInfo(int32_t containerIdx, const ActionContainerInfo* containerInfo) {
    _containerInfos[containerIdx] = containerInfo;
}

void ActionComponent::AddAction(std::shared_ptr<IAction> action) {
    if (action == nullptr) return;
    // The order of adding sets the list positions that SequentialChoice works with, so ordinary
    // actions must be added before changed ones.
    _actionContainerActions[action->ActionContainerIndex()].push_back(action);
    action->InitCallback([this](IAction& changed, ActionStateType state, bool skipChainAction) {
        OnActionStateChange(changed, state, skipChainAction);
    });
    AllActions.push_back(std::move(action));
}

void ActionComponent::Update(float dt) {
    for (const auto& [containerIdx, actions] : _actionContainerActions) {
        // An action must not add another to the same container from here, as push_back can
        // reallocate the list being walked.
        for (const std::shared_ptr<IAction>& action : actions) action->Update(dt);
    }
}

const ActionContainerInfo* ActionComponent::GetActionContainer(int32_t containerIdx) const {
    const auto found = _containerInfos.find(containerIdx);
    return found != _containerInfos.end() ? found->second : nullptr;
}

const std::vector<std::shared_ptr<ActionComponent::IAction>>* ActionComponent::ListOf(int32_t containerIdx) const {
    const auto found = _actionContainerActions.find(containerIdx);
    return found != _actionContainerActions.end() ? &found->second : nullptr;
}

int32_t ActionComponent::LastActionIndex(int32_t containerIdx) const {
    const auto found = _lastActionList.find(containerIdx);
    // The fallback is the largest int32_t, so LastAction finds it past the end of the list and
    // returns nullptr.
    return found != _lastActionList.end() ? found->second : kNoLastActionIndex;
}

ActionComponent::IAction* ActionComponent::LastAction(int32_t containerIdx) const {
    const auto* actions = ListOf(containerIdx);
    const int32_t index = LastActionIndex(containerIdx);
    if (actions == nullptr || index < 0 || static_cast<size_t>(index) >= actions->size()) return nullptr;
    return (*actions)[static_cast<size_t>(index)].get();
}

ActionComponent::IAction* ActionComponent::GetNextAction(int32_t containerIdx, int32_t index) const {
    const auto* actions = ListOf(containerIdx);
    if (actions == nullptr) return nullptr;
    for (const std::shared_ptr<IAction>& action : *actions) {
        // Goes by Index, not list position, so a gap in the numbers ends a chain.
        if (action->Index() == index + 1) return action.get();
    }
    return nullptr;
}

ActionComponent::IAction* ActionComponent::GetActionContainerAction(int32_t containerIdx) const {
    const auto* actions = ListOf(containerIdx);
    const ActionContainerInfo* container = GetActionContainer(containerIdx);
    if (actions == nullptr || actions->empty() || container == nullptr) return nullptr;
    const int32_t size = static_cast<int32_t>(actions->size());
    switch (container->Type()) {
        case ActionGroupConditionType::Sequential: {
            const auto& sequential = static_cast<const SequentialActionContainerInfo&>(*container);
            return SequentialChoice(containerIdx, 0, size - 1, sequential.SequentialActionTime);
        }
        case ActionGroupConditionType::ChangableByBuff: {
            const auto& changeable = static_cast<const ChangableByBuffActionContainerInfo&>(*container);
            // The list holds the ordinary actions first and the changed ones after them. With 3
            // ordinary and 2 changed, the buff gives base 3 and last position 1; without it they
            // are 0 and 2.
            const int32_t ordinary = static_cast<int32_t>(changeable.ActionInfos.size());
            if (HoldsChangingBuff(changeable)) {
                return SequentialChoice(containerIdx, ordinary, static_cast<int32_t>(changeable.ChangedActionInfos.size()) - 1,
                                        changeable.SequentialActionTime);
            }
            return SequentialChoice(containerIdx, 0, ordinary - 1, changeable.SequentialActionTime);
        }
        // A Chain container starts with its first action; OnActionStateChange starts the rest.
        default: return actions->front().get();
    }
}

// Call it only for a ChangableByBuff container, since the cast is unchecked. A missing record,
// context or buff component counts as no buff, which selects the ordinary actions.
bool ActionComponent::HoldsChangingBuff(const ActionContainerInfo& container) const {
    const auto& changeable = static_cast<const ChangableByBuffActionContainerInfo&>(container);
    const BuffData* buff = BattleRecords::Needed::Buff(changeable.BuffId);
    if (buff == nullptr || buff->BuffInfo == nullptr || _context.Cache == nullptr || _context.Entity == nullptr) return false;
    const QARVO::Play::GSystem::BuffSystem* buffs = _context.Cache->BuffSystem();
    const BuffComponent* component = buffs != nullptr ? buffs->GetComponent(_context.Entity->Serial()) : nullptr;
    if (component == nullptr) return false;
    return component->GetStackCount(BuffKey{buff->BuffInfo->Id, _context.Entity->Serial()}) != 0;
}

ActionComponent::IAction* ActionComponent::SequentialChoice(int32_t containerIdx, int32_t base, int32_t lastPosition,
                                                            float sequentialTime) const {
    const auto& actions = *ListOf(containerIdx);
    IAction* last = LastAction(containerIdx);
    if (last != nullptr && last->CanNextSequentialAction(sequentialTime)) {
        // A last action still running is returned again, even if the buff has since switched the
        // container to its other part.
        if (!last->ActionDone()) return last;
        const int32_t lastIndex = LastActionIndex(containerIdx);
        // The position counts within the part of the list in use, so that changed actions follow one
        // another as the ordinary ones do; a last action outside that part starts it again.
        for (size_t position = 0; position < actions.size(); ++position) {
            if (actions[position]->Index() != lastIndex) continue;
            const int32_t within = static_cast<int32_t>(position) - base;
            // With base 3 and last position 1, a match at position 3 gives 4; one at 4 is the end
            // of the part and one at 1 lies outside it, so both leave base at 3.
            if (within >= 0 && within < lastPosition) base += within + 1;
            break;
        }
    }
    if (base < 0 || static_cast<size_t>(base) >= actions.size()) return nullptr;
    return actions[static_cast<size_t>(base)].get();
}

void ActionComponent::OnActionStateChange(IAction& action, ActionStateType state, bool skipChainAction) {
    if (state != ActionStateType::CoolTime || skipChainAction) return;
    const ActionContainerInfo* container = GetActionContainer(action.ActionContainerIndex());
    if (container == nullptr || container->Type() != ActionGroupConditionType::Chain) return;
    // Actions without this interface chain on without a check.
    if (const auto* condition = dynamic_cast<const QARVO::Play::Action::IChainActionCondition*>(&action)) {
        if (!condition->CanNextAction()) return;
    }
    // The next action reports through the same callback, so the chain can carry on link by link
    // until no following Index exists.
    if (IAction* next = GetNextAction(action.ActionContainerIndex(), action.Index())) next->Start(true);
}

void ActionComponent::StopAllAction() {
    for (const std::shared_ptr<IAction>& action : AllActions) {
        if (!action->ActionDone()) action->Stop();
    }
}
