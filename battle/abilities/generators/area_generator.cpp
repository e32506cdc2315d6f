/*
 * Spawns up to two areas, a main and a sub one, each when the elapsed time reaches its own timing.
 * SetInfo copies the templates out of the record, Created restarts the clock and counters, and
 * Created and Simulate both go through CreateAreas, where the counters keep each area from being
 * made twice.
 */
#include "battle/abilities/generators/area_generator.h"

#include "battle/core/entities/area_entity.h"
#include "data/battle_records/generators/generator_info.h"

namespace QARVO::Play::Generator {

void Area::SetInfo(const ::GeneratorInfo* info) {
    AbstractGenerator::SetInfo(info);
    _onceInfo = dynamic_cast<const ::OnceAreaInfo*>(info);
    _areaTemplate = _onceInfo != nullptr && _onceInfo->AreaTemplate ? _onceInfo->AreaTemplate->Clone() : nullptr;
    _subAreaTemplate = _onceInfo != nullptr && _onceInfo->SubAreaTemplate ? _onceInfo->SubAreaTemplate->Clone() : nullptr;
}

void Area::Created() {
    _passedTime = 0;
    _createCount = 0;
    _subCreateCount = 0;
    // Checked at time 0, so a timing of 0 is met without waiting for a tick.
    CreateAreas();
}

void Area::Simulate(float dt) {
    _passedTime += dt;
    AbstractGenerator::Simulate(dt);
    if (Owner() != nullptr) CreateAreas();
}

// With an AreaTiming of 0.5 and ticks of 0.2, the main area is requested on the third tick, at
// 0.6. A missing template or empty AreaId skips that area without holding up the other.
void Area::CreateAreas() {
    if (_onceInfo == nullptr) return;
    if (_areaTemplate != nullptr && !_areaTemplate->AreaId.empty() && _createCount == 0 && _onceInfo->AreaTiming <= _passedTime) {
        CreateAreaNextFrame(_areaTemplate, Angle());
        _createCount = 1;
    }
    if (_subAreaTemplate != nullptr && !_subAreaTemplate->AreaId.empty() && _subCreateCount == 0 &&
        _onceInfo->SubAreaTiming <= _passedTime) {
        CreateAreaNextFrame(_subAreaTemplate, Angle());
        _subCreateCount = 1;
    }
}

void Area::ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) { area.ApplyTemplate(areaTemplate); }

void Area::OnReturn() {
    AbstractGenerator::OnReturn();
    _onceInfo = nullptr;
    _areaTemplate.reset();
    _subAreaTemplate.reset();
}

}  // namespace QARVO::Play::Generator
