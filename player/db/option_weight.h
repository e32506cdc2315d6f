#pragma once

#include <cstdint>
#include <vector>

#include "data/static_data/grade_opt_info.h"

namespace QARVO::Model::DB {

// The summed weight of the first `lines` options of a design record's option list: a stat option
// weighs its sub-stat's weight, an event option its event's; an option that names neither adds nothing.
float GradeOptionsWeight(const std::vector<StaticData::GradeOptInfo>& options, uint8_t lines);

}  // namespace QARVO::Model::DB
