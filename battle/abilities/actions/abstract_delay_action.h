#pragma once

#include "battle/abilities/actions/abstract_active_action.h"
#include "data/battle_records/actions/action_info.h"

namespace QARVO::Play::Action {

// An action that does its work at one moment: the first InvokeTiming share of the designed active
// time leads in to it, the rest follows it, and the active phase itself takes no time.
class AbstractDelayAction : public AbstractActiveAction {
public:
    void InitContext(std::shared_ptr<ActionContext> context) override {
        AbstractActiveAction::InitContext(std::move(context));
        TimingActionInfo = dynamic_cast<const ::TimingActionInfo*>(_actionInfo);
    }

    float ActiveStartTime() const override { return DesignedActiveTime() * InvokeTiming(); }
    float ActiveTime() const override { return 0; }
    float ActiveEndTime() const override { return DesignedActiveTime() - DesignedActiveTime() * InvokeTiming(); }

protected:
    explicit AbstractDelayAction(int32_t index) : AbstractActiveAction(index) {}

    float DesignedActiveTime() const { return _activeActionInfo != nullptr ? _activeActionInfo->ActiveTime() : 0; }
    float InvokeTiming() const { return TimingActionInfo != nullptr ? TimingActionInfo->InvokeTiming : 0; }

    const ::TimingActionInfo* TimingActionInfo = nullptr;
};

}  // namespace QARVO::Play::Action
