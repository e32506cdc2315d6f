/*
 * Drives one timed switch of the owner's events. Start clears the fired flag, ProcessActive waits
 * for the timing and switches the events over, and a delayed callback switches them back and moves
 * the action to End. ProcessActive makes no transition itself, so once the events are switched the
 * phase relies on that callback.
 */
#include "battle/abilities/actions/active_event_action.h"

#include "battle/abilities/actions/action_buffs.h"
#include "battle/abilities/actions/action_context.h"
#include "battle/core/components/event_component.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "foundation/coroutine_manager.h"

namespace QARVO::Play::Action {

ActiveEventAction::ActiveEventAction(int32_t actionIndex, const ActiveEventActionInfo& info) : AbstractActiveAction(actionIndex), _info(&info) {
    TransitState(ActionStateType::None);
}

void ActiveEventAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    _active = false;
    TransitState(ActionStateType::Ready);
}

void ActiveEventAction::ProcessActive(float /*dt*/) {
    if (_active || !RunFractionReached(_info->InvokeTiming, WholePassedTime(), TotalTime())) return;
    SetActiveEvent(true);
    _active = true;
    IncreaseInvokeCount(false);
    const std::weak_ptr<int32_t> alive = _alive;
    CoroutineManager::StartWaitForSecAction(
        _info->EventActiveTime,
        [this, alive] {
            // The callback holds a raw this, so the expiry check has to come before any member is
            // touched.
            if (alive.expired()) return;
            SetActiveEvent(false);
            TransitState(ActionStateType::End);
        },
        1);
}

void ActiveEventAction::SetActiveEvent(bool active) {
    if (actionContext == nullptr || actionContext->EventSystem == nullptr) return;
    EventComponent* events = actionContext->EventSystem->GetComponent(_ownerSerial);
    if (events == nullptr) return;
    // The order decides for an id in both lists: the second call wins, so it is on while active
    // and off afterwards.
    events->SetActiveEvent(_info->InactiveEventIds, !active);
    events->SetActiveEvent(_info->EventIds, active);
}

}  // namespace QARVO::Play::Action
