#pragma once

#include "battle/abilities/actions/abstract_active_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Once its timing (a fraction of the whole run) is reached, switches the owner's record events on and
// its inactive events off for EventActiveTime seconds of engine time; the switch back ends the active
// phase, whatever has happened to the action meanwhile.
class ActiveEventAction : public AbstractActiveAction {
public:
    ActiveEventAction(int32_t actionIndex, const ActiveEventActionInfo& info);

    void Start(bool force) override;

protected:
    void ProcessActive(float dt) override;

private:
    void SetActiveEvent(bool active);

    const ActiveEventActionInfo* _info;
    bool _active = false;
    // Watched by the switch back: once the action has gone it does nothing.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::Action
