#include "player/db/option_weight.h"

#include <algorithm>

#include "data/datasets/data_set_records.h"
#include "data/static_data/equipment_stat_tables.h"

namespace QARVO::Model::DB {

namespace {

// The battle event records gain their weight with the battle abilities; until they carry one, an
// event option weighs nothing.
template <class TEvent>
float EventWeight(const TEvent& event) {
    if constexpr (requires { event.WeightValue; }) {
        return event.WeightValue;
    } else {
        return 0.0f;
    }
}

}  // namespace

float GradeOptionsWeight(const std::vector<StaticData::GradeOptInfo>& options, uint8_t lines) {
    float sum = 0;
    const size_t count = std::min<size_t>(lines, options.size());
    for (size_t index = 0; index < count; ++index) {
        const StaticData::SubStatInfo* subStat = nullptr;
        const ::EventsData* event = nullptr;
        options[index].GetGradeOption(subStat, event);
        if (subStat != nullptr) {
            sum += subStat->WeightValue;
        } else if (event != nullptr) {
            sum += EventWeight(*event);
        }
    }
    return sum;
}

}  // namespace QARVO::Model::DB
