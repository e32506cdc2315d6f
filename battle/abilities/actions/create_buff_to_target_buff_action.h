#pragma once

#include "battle/abilities/actions/abstract_active_action.h"
#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// In its first active update, attaches the record's buffs to every actor that bears the record's
// target buff.
class CreateBuffToTargetBuffAction : public AbstractActiveAction, public IAreaSpawner {
public:
    CreateBuffToTargetBuffAction(int32_t actionIndex, const CreateBuffToTargetBuffActionInfo& info);

    void Start(bool force) override;
    void Apply(Utility::ISpawnCache& cache, AreaEntity& area, const Property::AreaTemplate& areaTemplate) override;

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;

private:
    const CreateBuffToTargetBuffActionInfo* _info;
    bool _actived = false;
};

}  // namespace QARVO::Play::Action
