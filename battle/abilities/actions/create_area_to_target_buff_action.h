#pragma once

#include "battle/abilities/actions/abstract_active_action.h"
#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Once its timing in the active phase is reached, an area on every live actor that carries the
// record's target buff; a timing the active phase never reaches makes nothing.
class CreateAreaToTargetBuffAction : public AbstractActiveAction, public IAreaSpawner {
public:
    CreateAreaToTargetBuffAction(int32_t actionIndex, const CreateAreaToTargetBuffActionInfo& info);

    void Start(bool force) override;
    void Apply(Utility::ISpawnCache& cache, AreaEntity& area, const Property::AreaTemplate& areaTemplate) override;

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;

private:
    const CreateAreaToTargetBuffActionInfo* _info;
    std::shared_ptr<Property::AreaTemplate> _areaTemplate;
    bool _actived = false;
};

}  // namespace QARVO::Play::Action
