/*
 * Spends two active updates: the first places all areas of the record, the second moves to End. An
 * empty procedure list ends the phase in its first update.
 */
#include "battle/abilities/actions/create_area_action.h"

namespace QARVO::Play::Action {

CreateAreaAction::CreateAreaAction(int32_t actionIndex, const CreateAreaActionInfo& info)
    : AbstractMonoAreaAction(actionIndex), _info(&info), _areaTemplate(info.AreaTemplate ? info.AreaTemplate->Clone() : nullptr) {
    TransitState(ActionStateType::None);
}

void CreateAreaAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _createProcessed = false;
}

void CreateAreaAction::ProcessActive(float /*dt*/) {
    if (_info->AreaProcedures.empty()) {
        IncreaseInvokeCount(false);
        TransitState(ActionStateType::End);
        return;
    }
    if (_createProcessed) {
        TransitState(ActionStateType::End);
        return;
    }
    // Set before the departure check, so a record with an undefined departure places nothing yet
    // still ends at the next update.
    _createProcessed = true;
    if (_info->Departure == DepartureType::Undefined) return;
    for (const Property::AreaAttribute& attribute : _info->AreaProcedures) CreateArea(attribute);
}

}  // namespace QARVO::Play::Action
