/*
 * Walks the record's timing list with one index, which Start rewinds and both placing steps
 * advance. Because ProcessActive and EnterEnd share it, a placement made in time is not made again
 * at the end.
 */
#include "battle/abilities/actions/create_area_timing_action.h"

#include "battle/abilities/actions/area_timing_steps.h"

namespace QARVO::Play::Action {

CreateAreaTimingAction::CreateAreaTimingAction(int32_t actionIndex, const CreateAreaTimingActionInfo& info)
    : AbstractMonoAreaAction(actionIndex), _info(&info), _areaTemplate(info.AreaTemplate ? info.AreaTemplate->Clone() : nullptr) {
    TransitState(ActionStateType::None);
}

void CreateAreaTimingAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _areaIndex = 0;
}

void CreateAreaTimingAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    // Only the entry at the index is tested, so the list order counts: with 0.8 before 0.3, the
    // second waits until 0.8 has been placed.
    AreaTimingSteps::CreateDue(
        _info->AreaTimingAttributes, _areaIndex, [this](float timing) { return ActiveRatioReached(timing); },
        [this](const Property::AreaAttribute& attribute) { CreateArea(attribute); });
}

void CreateAreaTimingAction::EnterEnd() {
    AreaTimingSteps::CreateRemaining(_info->AreaTimingAttributes, _areaIndex,
                                     [this](const Property::AreaAttribute& attribute) { CreateArea(attribute); });
}

}  // namespace QARVO::Play::Action
