/*
 * Steps through pairs of template and timing list with two indices, one for the template and one
 * for the placement within it. ProcessActive moves them forward a step per update, and EnterEnd
 * finishes from wherever they stand. Start must rewind both, or a new run would resume where the
 * last one stopped.
 */
#include "battle/abilities/actions/create_changeable_area_timing_action.h"

#include "battle/abilities/actions/area_timing_steps.h"

namespace QARVO::Play::Action {

CreateChangeableAreaTimingAction::CreateChangeableAreaTimingAction(int32_t actionIndex, const CreateChangeableAreaTimingActionInfo& info)
    : AbstractMonoAreaAction(actionIndex), _info(&info) {
    // Both lists are filled together and share an index. The templates are cloned, but the timings
    // are pointers into the record, which must outlive the action.
    for (const Property::AreaTemplateWithAttributes& entry : info.AreaTemplateWithAttributesList) {
        _areaTemplates.push_back(entry.AreaTemplate ? entry.AreaTemplate->Clone() : nullptr);
        _areaTimingAttributes.push_back(&entry.AreaAttributes);
    }
    TransitState(ActionStateType::None);
}

std::shared_ptr<Property::AreaTemplate> CreateChangeableAreaTimingAction::areaTemplate() const {
    if (_templateIndex < 0 || static_cast<size_t>(_templateIndex) >= _areaTemplates.size()) return nullptr;
    return _areaTemplates[static_cast<size_t>(_templateIndex)];
}

void CreateChangeableAreaTimingAction::Start(bool force) {
    AbstractActiveAction::Start(force);
    TransitState(ActionStateType::Ready);
    _templateIndex = 0;
    _areaIndex = 0;
}

void CreateChangeableAreaTimingAction::ProcessActive(float dt) {
    AbstractActiveAction::ProcessActive(dt);
    if (static_cast<size_t>(_templateIndex) >= _areaTemplates.size()) return;
    const auto& attributes = *_areaTimingAttributes[static_cast<size_t>(_templateIndex)];
    // Moving on takes an update of its own, even for a template with no placements.
    if (static_cast<size_t>(_areaIndex) >= attributes.size()) {
        ++_templateIndex;
        _areaIndex = 0;
        return;
    }
    AreaTimingSteps::CreateDue(
        attributes, _areaIndex, [this](float timing) { return ActiveRatioReached(timing); },
        [this](const Property::AreaAttribute& attribute) { CreateArea(attribute); });
}

void CreateChangeableAreaTimingAction::EnterEnd() {
    for (; static_cast<size_t>(_templateIndex) < _areaTemplates.size(); ++_templateIndex) {
        const auto& attributes = *_areaTimingAttributes[static_cast<size_t>(_templateIndex)];
        const std::shared_ptr<Property::AreaTemplate> current = _areaTemplates[static_cast<size_t>(_templateIndex)];
        AreaTimingSteps::CreateRemaining(attributes, _areaIndex,
                                         [this, &current](const Property::AreaAttribute& attribute) { CreateArea(attribute, current); });
        // The index reached so far applies only to the template in progress; later ones start at
        // 0. With lists of 2 and 3 placements, ending after the first placement makes 1 + 3 areas
        // here.
        _areaIndex = 0;
    }
}

}  // namespace QARVO::Play::Action
