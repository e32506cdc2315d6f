#pragma once

#include <cstdint>
#include <memory>

#include "battle/abilities/generators/abstract_generator.h"

class OnceAreaInfo;

namespace QARVO::Play::Generator {

// Makes its area once at the record's AreaTiming and its sub area once at SubAreaTiming (seconds
// since creation), each one frame after the decision, where the generator is then. Nothing more once
// the owner is gone; the life still runs out.
class Area : public AbstractGenerator {
public:
    void SetInfo(const ::GeneratorInfo* info) override;
    void Created() override;
    void Simulate(float dt) override;
    void ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) override;
    void OnReturn() override;

private:
    void CreateAreas();

    const ::OnceAreaInfo* _onceInfo = nullptr;
    std::shared_ptr<Action::Property::AreaTemplate> _areaTemplate;
    std::shared_ptr<Action::Property::AreaTemplate> _subAreaTemplate;
    float _passedTime = 0;
    int32_t _createCount = 0;
    int32_t _subCreateCount = 0;
};

}  // namespace QARVO::Play::Generator
