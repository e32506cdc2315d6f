#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/abilities/generators/abstract_generator.h"
#include "data/battle_records/templates/placement_attributes.h"

class AreaTimingInfo;

namespace QARVO::Play::Generator {

// Makes an area at every timing attribute of its record (and a sub area at every sub attribute), each
// turned by the attribute's offset angle and a random angle from its range, one frame after the
// decision. At most one attribute of each list falls due per tick, in list order.
class AreaTiming : public AbstractGenerator {
public:
    void SetInfo(const ::GeneratorInfo* info) override;
    void Created() override;
    void Simulate(float dt) override;
    void ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) override;
    void OnReturn() override;

private:
    void CreateAreas();
    // Advances `index` when the attribute there is due, and makes its area.
    void CreateDue(const std::vector<Action::Property::AreaTimingAttribute>& attributes, int32_t& index,
                   const std::shared_ptr<Action::Property::AreaTemplate>& areaTemplate);

    const ::AreaTimingInfo* _timingInfo = nullptr;
    std::shared_ptr<Action::Property::AreaTemplate> _areaTemplate;
    std::shared_ptr<Action::Property::AreaTemplate> _subAreaTemplate;
    float _passedTime = 0;
    int32_t _areaIdx = 0;
    int32_t _subAreaIdx = 0;
};

}  // namespace QARVO::Play::Generator
