#pragma once

#include <vector>

#include "battle/abilities/actions/abstract_mono_area_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// A character's held attack: active while monsters overlap the character's centre, and ended once
// none does. For an owner that is no character, the active phase places the timed areas, remembers
// them and, on entering End, hands those still alive to the area system's destruction.
class CreateNormalAttackAction : public AbstractMonoAreaAction {
public:
    CreateNormalAttackAction(int32_t actionIndex, const CreateNormalAttackActionInfo& info);

    void Start(bool force) override;
    std::shared_ptr<Property::AreaTemplate> areaTemplate() const override { return _areaTemplate; }
    DepartureType departure() const override { return _info->Departure; }

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;
    void EnterEnd() override;

private:
    const CreateNormalAttackActionInfo* _info;
    // Serials of the areas made in this run: an area may be gone by the time the run ends.
    std::vector<int32_t> _areaEntities;
    int32_t _areaIndex = 0;
    std::shared_ptr<Property::AreaTemplate> _areaTemplate;
};

}  // namespace QARVO::Play::Action
