#pragma once

#include <vector>

#include "battle/abilities/actions/abstract_mono_area_action.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// The variant chosen for the next start.
class IVariableTemplateAction {
public:
    virtual ~IVariableTemplateAction() = default;
    // Takes effect at the next start; a position outside the variants is ignored.
    virtual void SetReserveTemplateIndex(int32_t index) = 0;
};

// Places the areas of one of the record's variants per run, as the timing kind does; the variant is
// the one reserved when the run starts (the first unless a buff reserved another). Without variants it
// is never available, and a start does nothing.
class CreateVariableAreaTimingAction : public AbstractMonoAreaAction, public IVariableTemplateAction {
public:
    CreateVariableAreaTimingAction(int32_t actionIndex, const CreateVariableAreaTimingActionInfo& info);

    void InitContext(std::shared_ptr<ActionContext> context) override;
    void Start(bool force) override;
    void SetReserveTemplateIndex(int32_t index) override;
    std::shared_ptr<Property::AreaTemplate> areaTemplate() const override { return _currentAreaTemplate; }
    DepartureType departure() const override { return _info->Departure; }
    bool HasAreaTemplate() const override { return !_areaTemplates.empty(); }
    int32_t TemplateIndex() const { return _templateIndex; }

protected:
    void EnterActive() override { IncreaseInvokeCount(false); }
    void ProcessActive(float dt) override;
    void EnterEnd() override;

private:
    void Use(int32_t index);

    const CreateVariableAreaTimingActionInfo* _info;
    int32_t _templateIndex = 0;
    int32_t _reserveTemplateIndex = 0;
    int32_t _areaIndex = 0;
    std::vector<std::shared_ptr<Property::AreaTemplate>> _areaTemplates;
    std::vector<const std::vector<std::shared_ptr<Property::AreaTimingAttribute>>*> _areaTimingAttributes;
    std::shared_ptr<Property::AreaTemplate> _currentAreaTemplate;
    const std::vector<std::shared_ptr<Property::AreaTimingAttribute>>* _currentAreaAttributes = nullptr;
};

}  // namespace QARVO::Play::Action
