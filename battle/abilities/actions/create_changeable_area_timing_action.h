#pragma once

#include <vector>

#include "battle/abilities/actions/abstract_mono_area_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Plays the record's templates one after another within one active phase, each with its own timings
// (fractions of that phase): one area or one switch to the next template per update; on entering End
// every remaining placement of every remaining template is made. Without templates it is never
// available.
class CreateChangeableAreaTimingAction : public AbstractMonoAreaAction {
public:
    CreateChangeableAreaTimingAction(int32_t actionIndex, const CreateChangeableAreaTimingActionInfo& info);

    void Start(bool force) override;
    // The template in use; nullptr once all have played or when there is none.
    std::shared_ptr<Property::AreaTemplate> areaTemplate() const override;
    DepartureType departure() const override { return _info->Departure; }
    bool HasAreaTemplate() const override { return !_areaTemplates.empty(); }

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;
    void EnterEnd() override;

private:
    const CreateChangeableAreaTimingActionInfo* _info;
    int32_t _templateIndex = 0;
    int32_t _areaIndex = 0;
    std::vector<std::shared_ptr<Property::AreaTemplate>> _areaTemplates;
    std::vector<const std::vector<std::shared_ptr<Property::AreaTimingAttribute>>*> _areaTimingAttributes;
};

}  // namespace QARVO::Play::Action
