/*
 * Sums option weights by asking each option to fill in a sub-stat row or an event row and reading
 * the weight from the one it set.
 */
#include "player/db/option_weight.h"

#include <algorithm>

#include "data/battle_records/events/events_data.h"
#include "data/static_data/equipment_stat_tables.h"

namespace QARVO::Model::DB {

float GradeOptionsWeight(const std::vector<StaticData::GradeOptInfo>& options, uint8_t lines) {
    float sum = 0;
    // Keeps the loop inside the list: 5 lines over 3 options reads 3, and 0 lines gives a sum of
    // 0.
    const size_t count = std::min<size_t>(lines, options.size());
    for (size_t index = 0; index < count; ++index) {
        // Both start as null for each option, so a row found for one is not counted again for the
        // next.
        const StaticData::SubStatInfo* subStat = nullptr;
        const ::EventsData* event = nullptr;
        options[index].GetGradeOption(subStat, event);
        if (subStat != nullptr) {
            sum += subStat->WeightValue;
        } else if (event != nullptr) {
            sum += event->WeightValue();
        }
    }
    return sum;
}

}  // namespace QARVO::Model::DB
