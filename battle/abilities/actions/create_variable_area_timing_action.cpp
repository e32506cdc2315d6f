/*
 * Selects one of several area variants per run and places its areas by timing. The constructor
 * fills two parallel lists, templates and timing lists, and Use points the current pair at one
 * index of both. SetReserveTemplateIndex only stores an index that Start later applies, so a run
 * under way keeps its variant.
 */
#include "battle/abilities/actions/create_variable_area_timing_action.h"

#include "battle/abilities/actions/area_timing_steps.h"

namespace QARVO::Play::Action {

CreateVariableAreaTimingAction::CreateVariableAreaTimingAction(int32_t actionIndex, const CreateVariableAreaTimingActionInfo& info)
    : AbstractMonoAreaAction(actionIndex), _info(&info) {
    // Both lists grow together, even for a null template, so one index fits both. The timing lists
    // are borrowed from the record, which must outlive the action.
    for (const Property::AreaTemplateWithAttributes& entry : info.AreaTemplateWithAttributesList) {
        _areaTemplates.push_back(entry.AreaTemplate ? entry.AreaTemplate->Clone() : nullptr);
        _areaTimingAttributes.push_back(&entry.AreaAttributes);
    }
    TransitState(ActionStateType::None);
}

void CreateVariableAreaTimingAction::Use(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _areaTemplates.size()) return;
    _currentAreaTemplate = _areaTemplates[static_cast<size_t>(index)];
    _currentAreaAttributes = _areaTimingAttributes[static_cast<size_t>(index)];
}

void CreateVariableAreaTimingAction::InitContext(std::shared_ptr<ActionContext> context) {
    AbstractMonoAreaAction::InitContext(std::move(context));
    // Gives areaTemplate() an answer before the first start. Without variants, Use changes nothing
    // and the current pair stays null.
    Use(0);
}

void CreateVariableAreaTimingAction::Start(bool force) {
    if (_areaTemplates.empty()) return;
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _areaIndex = 0;
    // The reservation is not cleared: reserving 2 during a run of variant 0 leaves that run alone,
    // and all later runs use 2 until another index is reserved.
    _templateIndex = _reserveTemplateIndex;
    Use(_templateIndex);
}

void CreateVariableAreaTimingAction::SetReserveTemplateIndex(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _areaTemplates.size()) _reserveTemplateIndex = index;
}

void CreateVariableAreaTimingAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    if (_currentAreaAttributes == nullptr) return;
    AreaTimingSteps::CreateDue(
        *_currentAreaAttributes, _areaIndex, [this](float timing) { return ActiveRatioReached(timing); },
        [this](const Property::AreaAttribute& attribute) { CreateArea(attribute); });
}

void CreateVariableAreaTimingAction::EnterEnd() {
    if (_currentAreaAttributes == nullptr) return;
    AreaTimingSteps::CreateRemaining(*_currentAreaAttributes, _areaIndex,
                                     [this](const Property::AreaAttribute& attribute) { CreateArea(attribute); });
}

}  // namespace QARVO::Play::Action
