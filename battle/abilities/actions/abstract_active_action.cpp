/*
 * Drives a skill action through its phases by time. Update adds the step to _passedTime and calls
 * the Process hook of the current state, which calls TransitState when its time is up;
 * TransitState resets the clock, runs the Enter hook, then tells the callback and the animation. A
 * new action stands in Undefined, where Update moves nothing on and Available is false, so it has
 * to reach None before an unforced Start.
 */
#include "battle/abilities/actions/abstract_active_action.h"

#include "battle/core/components/animation_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/skill_component.h"
#include "data/battle_records/actions/action_info.h"

namespace QARVO::Play::Action {

float AbstractActiveAction::AttackSpeed() const {
    if (_activeActionInfo != nullptr && _activeActionInfo->IgnoreAttackSpeed) return 1;
    return AbstractAction::AttackSpeed();
}

void AbstractActiveAction::Init(ActorEntity* ownerEntity, std::shared_ptr<ActionContext> context, const ActionInfo* actionInfo,
                                int32_t actionContainerIndex) {
    // Stays null when the record is not an active one. The phase times then read 0, and each timed
    // phase ends at its first update.
    _activeActionInfo = dynamic_cast<const ::ActiveActionInfo*>(actionInfo);
    AbstractAction::Init(ownerEntity, std::move(context), actionInfo, actionContainerIndex);
}

bool AbstractActiveAction::ActionDone() const {
    // Cooling down counts as done although Available is still false: the work is over, but a new
    // unforced run has to wait for None.
    return _state == ActionStateType::None || _state == ActionStateType::CoolTime || _state == ActionStateType::Suspend;
}

float AbstractActiveAction::StartTime() const { return _activeActionInfo != nullptr ? _activeActionInfo->StartTime() : 0; }
float AbstractActiveAction::ActiveTime() const { return _activeActionInfo != nullptr ? _activeActionInfo->ActiveTime() : 0; }
float AbstractActiveAction::FinishTime() const { return _activeActionInfo != nullptr ? _activeActionInfo->FinishTime() : 0; }

// Adds the full length of the phases already passed to the time in the current one. With StartTime
// 0.2, ActiveStartTime 0.3, ActiveTime 0.5 and 0.1 spent in End, the result is 0.2 + 0.3 + 0.5 +
// 0.1 = 1.1.
float AbstractActiveAction::WholePassedTime() const {
    switch (_state) {
        case ActionStateType::None:
        case ActionStateType::Suspend: return 0;
        case ActionStateType::Ready: return _passedTime;
        case ActionStateType::Start: return StartTime() + _passedTime;
        case ActionStateType::Active: return StartTime() + ActiveStartTime() + _passedTime;
        case ActionStateType::End: return StartTime() + ActiveStartTime() + ActiveTime() + _passedTime;
        case ActionStateType::Finish: return StartTime() + WholeActiveTime() + _passedTime;
        case ActionStateType::CoolTime: return TotalTime() + _passedTime;
        default: return _passedTime;
    }
}

void AbstractActiveAction::Start(bool force) {
    // Comes first because it may throw; the skill slot is then neither marked as in use nor
    // activated.
    AbstractAction::Start(force);
    _skipChainAction = false;
    if (skillComponent != nullptr) {
        // Container 0 never raises the using-skill flag. ProcessEnd makes the same test before
        // lowering it, so the two conditions must stay alike.
        if (_actionContainerIndex != 0) skillComponent->SetUsingSkill(true);
        skillComponent->ActiveSkill(_actionContainerIndex);
    }
    _passedTime = 0;
}

void AbstractActiveAction::IncreaseInvokeCount(bool force) {
    AbstractAction::IncreaseInvokeCount(force);
    if (_activeActionInfo != nullptr && _activeActionInfo->CanSkipAction) TransitState(ActionStateType::End);
}

void AbstractActiveAction::Stop() {
    // Set before the transition, since TransitState hands this flag to the state callback.
    _skipChainAction = true;
    TransitState(ActionStateType::Suspend);
}

void AbstractActiveAction::Update(float deltaTime) {
    _createPassedTime += deltaTime;
    // Time stands still in None and Undefined, while _createPassedTime above runs on in every
    // state.
    if (_state != ActionStateType::None && _state != ActionStateType::Undefined) _passedTime += deltaTime;
    switch (_state) {
        case ActionStateType::Ready: ProcessReady(); break;
        case ActionStateType::Start: ProcessStart(); break;
        case ActionStateType::Active: ProcessActive(deltaTime); break;
        case ActionStateType::End: ProcessEnd(deltaTime); break;
        case ActionStateType::Finish: ProcessFinish(); break;
        case ActionStateType::CoolTime: ProcessCoolTime(); break;
        case ActionStateType::Suspend: ProcessSuspend(); break;
        default: break;
    }
}

void AbstractActiveAction::TransitState(ActionStateType state) {
    _state = state;
    // The clock restarts at zero and overshoot is not carried over: with a StartTime of 0.1 and a
    // step of 0.25, the remaining 0.15 does not shorten the next phase. It is reset before the
    // entry hook, so a hook sees 0.
    _passedTime = 0;
    switch (state) {
        case ActionStateType::None: EnterNone(); break;
        case ActionStateType::Ready: EnterReady(); break;
        case ActionStateType::Start: EnterStart(); break;
        case ActionStateType::Active: EnterActive(); break;
        case ActionStateType::End: EnterEnd(); break;
        case ActionStateType::Finish: EnterFinish(); break;
        case ActionStateType::Suspend: EnterSuspend(); break;
        default: break;
    }
    // An entry hook may have moved the action on already: the callback sees the state as it is now.
    if (_onActionStateChange) _onActionStateChange(*this, _state, _skipChainAction);
    if (owner != nullptr && animationComponent != nullptr) animationComponent->SetActionState(*this);
}

void AbstractActiveAction::StopMove(bool value) {
    // The record's CanMove blocks both stopping and releasing, so an action that never stopped its
    // owner does not release it either.
    if (_activeActionInfo != nullptr && _activeActionInfo->CanMove) return;
    if (moveComponent != nullptr) moveComponent->SetStop(value);
}

bool AbstractActiveAction::ActiveRatioReached(float timing) const {
    const float activeTime = ActiveTime();
    // With an ActiveTime of 2 and 0.5 passed the ratio is 0.25, so a timing of 0.25 is reached and
    // 0.3 is not. The first test keeps a zero time out of the division.
    return activeTime > 0 && timing <= _passedTime / activeTime;
}

void AbstractActiveAction::ProcessReady() {
    if (_passedTime >= StartTime()) TransitState(ActionStateType::Start);
}
void AbstractActiveAction::ProcessStart() {
    if (_passedTime >= ActiveStartTime()) TransitState(ActionStateType::Active);
}
void AbstractActiveAction::ProcessActive(float /*dt*/) {
    if (_passedTime >= ActiveTime()) TransitState(ActionStateType::End);
}
void AbstractActiveAction::ProcessEnd(float /*dt*/) {
    if (_passedTime < ActiveEndTime()) return;
    if (_actionContainerIndex != 0 && skillComponent != nullptr) skillComponent->SetUsingSkill(false);
    TransitState(ActionStateType::Finish);
}
void AbstractActiveAction::ProcessFinish() {
    if (_passedTime >= FinishTime()) TransitState(ActionStateType::CoolTime);
}
void AbstractActiveAction::ProcessCoolTime() {
    // Without a skill component there is no charge to wait for, so the cooldown ends at the first
    // update.
    const bool charged = skillComponent == nullptr || skillComponent->IsCharged(_actionContainerIndex).charged;
    if (charged) TransitState(ActionStateType::None);
}
void AbstractActiveAction::ProcessSuspend() { TransitState(ActionStateType::CoolTime); }

// Undoes the stop made by EnterStart and the attack skip set by Start. An override that does not
// call this leaves both in force.
void AbstractActiveAction::EnterFinish() {
    StopMove(false);
    SetSkipAttack(false);
}

}  // namespace QARVO::Play::Action
