#pragma once

#include "battle/abilities/actions/abstract_active_action.h"
#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// At each timing of the record's list, one volley: an area on every live actor of the record's group,
// or on each of the owner's traps, which the first volley consumes.
class CreateMultiAreaTimingAction : public AbstractActiveAction, public IAreaSpawner {
public:
    CreateMultiAreaTimingAction(int32_t actionIndex, const CreateMultiAreaTimingActionInfo& info);

    void Start(bool force) override;
    void Apply(Utility::ISpawnCache& cache, AreaEntity& area, const Property::AreaTemplate& areaTemplate) override;

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;
    void EnterEnd() override;

private:
    void Volley();
    void VolleyOnTraps();

    const CreateMultiAreaTimingActionInfo* _info;
    std::shared_ptr<Property::AreaTemplate> _areaTemplate;
    int32_t _areaIndex = 0;
};

}  // namespace QARVO::Play::Action
