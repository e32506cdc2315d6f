#pragma once

#include "battle/abilities/actions/abstract_mono_area_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Places the template's area at each timing of the record's list during the active phase; the
// timings not reached by its end are placed on entering End.
class CreateAreaTimingAction : public AbstractMonoAreaAction {
public:
    CreateAreaTimingAction(int32_t actionIndex, const CreateAreaTimingActionInfo& info);

    void Start(bool force) override;
    std::shared_ptr<Property::AreaTemplate> areaTemplate() const override { return _areaTemplate; }
    DepartureType departure() const override { return _info->Departure; }

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;
    void EnterEnd() override;

private:
    const CreateAreaTimingActionInfo* _info;
    int32_t _areaIndex = 0;
    std::shared_ptr<Property::AreaTemplate> _areaTemplate;
};

}  // namespace QARVO::Play::Action
