#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/battle_records/templates/placement_attributes.h"

// The timed-area steps that the timing kinds share: while active, the next placement whose timing
// (a fraction of the active phase) is due makes its area, at most one per update; on entering End
// the remaining placements make theirs at once. Each placement thus yields one area per run.
namespace QARVO::Play::Action::AreaTimingSteps {

inline const Property::AreaTimingAttribute& At(const std::vector<Property::AreaTimingAttribute>& list, size_t index) {
    return list[index];
}
// An empty entry of a design list places like a default placement.
inline const Property::AreaTimingAttribute& At(const std::vector<std::shared_ptr<Property::AreaTimingAttribute>>& list, size_t index) {
    static const Property::AreaTimingAttribute kDefault;
    return list[index] != nullptr ? *list[index] : kDefault;
}

// `reached(timing)` says whether a timing is due; `create(attribute)` makes what is due.
template <class List, class Reached, class Create>
void CreateDue(const List& list, int32_t& index, Reached&& reached, Create&& create) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const Property::AreaTimingAttribute& attribute = At(list, static_cast<size_t>(index));
    if (!reached(attribute.Timing)) return;
    create(attribute);
    ++index;
}

template <class List, class Create>
void CreateRemaining(const List& list, int32_t& index, Create&& create) {
    for (size_t i = index < 0 ? 0 : static_cast<size_t>(index); i < list.size(); ++i) create(At(list, i));
    index = static_cast<int32_t>(list.size());
}

}  // namespace QARVO::Play::Action::AreaTimingSteps
