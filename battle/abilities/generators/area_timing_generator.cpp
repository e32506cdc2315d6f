/*
 * Walks two timed lists, one for areas and one for sub areas, and requests an area for each entry
 * that falls due. Both lists share one clock but keep their own index and template, so neither
 * delays the other. Created resets the clock and indices and makes the first check; Simulate
 * repeats it while the owner exists.
 */
#include "battle/abilities/generators/area_timing_generator.h"

#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/generators/generator_info.h"

namespace QARVO::Play::Generator {

void AreaTiming::SetInfo(const ::GeneratorInfo* info) {
    AbstractGenerator::SetInfo(info);
    _timingInfo = dynamic_cast<const ::AreaTimingInfo*>(info);
    _areaTemplate = _timingInfo != nullptr && _timingInfo->AreaTemplate ? _timingInfo->AreaTemplate->Clone() : nullptr;
    _subAreaTemplate = _timingInfo != nullptr && _timingInfo->SubAreaTemplate ? _timingInfo->SubAreaTemplate->Clone() : nullptr;
}

void AreaTiming::Created() {
    _passedTime = 0;
    _areaIdx = 0;
    _subAreaIdx = 0;
    CreateAreas();
}

void AreaTiming::Simulate(float dt) {
    _passedTime += dt;
    AbstractGenerator::Simulate(dt);
    if (Owner() != nullptr) CreateAreas();
}

void AreaTiming::CreateAreas() {
    if (_timingInfo == nullptr) return;
    CreateDue(_timingInfo->AreaTimingAttributes, _areaIdx, _areaTemplate);
    CreateDue(_timingInfo->SubAreaTimingAttributes, _subAreaIdx, _subAreaTemplate);
}

// Only the entry at index is looked at, so an entry that is not yet due holds back those after it,
// even ones with an earlier Timing. With timings 0, 0.1, 0.1 and ticks of 0.2, Created requests
// the first, the first tick the second and the second tick the third.
void AreaTiming::CreateDue(const std::vector<Action::Property::AreaTimingAttribute>& attributes, int32_t& index,
                           const std::shared_ptr<Action::Property::AreaTemplate>& areaTemplate) {
    if (areaTemplate == nullptr || areaTemplate->AreaId.empty() || index >= static_cast<int32_t>(attributes.size())) return;
    const Action::Property::AreaTimingAttribute& attribute = attributes[index];
    if (attribute.Timing > _passedTime) return;
    int32_t angle = Angle();
    if (Cache() != nullptr) {
        if (attribute.Offset) {
            angle += attribute.Offset->OffsetAngle + Cache()->Group().NextInt(attribute.Offset->MinRandomAngle, attribute.Offset->MaxRandomAngle);
        } else {
            // The group is asked for a number even without an offset, so each request makes one
            // draw whenever there is a cache. If the draws share a sequence, leaving this one out
            // would shift the later ones.
            angle += Cache()->Group().NextInt(0, 0);
        }
    }
    CreateAreaNextFrame(areaTemplate, angle);
    ++index;
}

void AreaTiming::ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) { area.ApplyTemplate(areaTemplate); }

void AreaTiming::OnReturn() {
    AbstractGenerator::OnReturn();
    _timingInfo = nullptr;
    _areaTemplate.reset();
    _subAreaTemplate.reset();
}

}  // namespace QARVO::Play::Generator
