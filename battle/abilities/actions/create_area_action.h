#pragma once

#include "battle/abilities/actions/abstract_mono_area_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Places every area of the record's procedures together in the first active update and ends the
// active phase in the second; its phases are timed like a delay action's.
class CreateAreaAction : public AbstractMonoAreaAction {
public:
    CreateAreaAction(int32_t actionIndex, const CreateAreaActionInfo& info);

    void Start(bool force) override;
    std::shared_ptr<Property::AreaTemplate> areaTemplate() const override { return _areaTemplate; }
    const std::vector<Property::AreaAttribute>* AreaAttributes() const override { return &_info->AreaProcedures; }
    DepartureType departure() const override { return _info->Departure; }

    float ActiveStartTime() const override { return _info->ActionActiveTime * _info->InvokeTiming; }
    float ActiveTime() const override { return 0; }
    float ActiveEndTime() const override { return _info->ActionActiveTime - _info->ActionActiveTime * _info->InvokeTiming; }

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;

private:
    const CreateAreaActionInfo* _info;
    bool _createProcessed = false;
    std::shared_ptr<Property::AreaTemplate> _areaTemplate;
};

}  // namespace QARVO::Play::Action
