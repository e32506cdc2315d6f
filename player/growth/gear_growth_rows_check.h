#pragma once

#include <string>

namespace QARVO::StaticData {
class EquipmentInfo;
class EquipmentMaxLevelInfo;
}  // namespace QARVO::StaticData

// The design-data checks behind the growth rules, for the tables' verification: the level-up,
// amplify and main-stat rows that the gear buttons and the character stat builder read. At run time
// a missing row only disables a button or adds nothing to a stat, so the gap is reported here, with
// the record that needs the row.
class GearGrowthRowsCheck {
public:
    // Gear of the cap's grade needs a level-up row for every level from 0 below its cap, and an
    // amplify row for every step from 0 below 50.
    static bool Verify(const QARVO::StaticData::EquipmentMaxLevelInfo& maxLevelInfo, std::string& log);
    // A piece can reach every grade by combining, so its main-stat id needs a row for every grade.
    static bool Verify(const QARVO::StaticData::EquipmentInfo& equipmentInfo, std::string& log);
};
