#pragma once

#include "battle/abilities/actions/abstract_active_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Attaches the record's buffs once its timing (a fraction of the whole run) is reached in the active
// phase: to every character, to the owner's target of the run's start, or to the owner.
class BuffAction : public AbstractActiveAction {
public:
    BuffAction(int32_t actionIndex, const BuffActionInfo& info);

    void Start(bool force) override;

protected:
    void ProcessActive(float dt) override;

private:
    void AttachBuff(int32_t serial);

    const BuffActionInfo* _info;
    bool _active = false;
};

}  // namespace QARVO::Play::Action
