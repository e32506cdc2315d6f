/*
 * Builds the scroll ids gear spends from enum member names, so renaming a member changes the id
 * (Belt gives "mat_sc_Belt"), and leaves the row check to GearGrowthRowsCheck.
 */
#include "data/static_data/equipment_info.h"

#include "player/growth/gear_growth_rows_check.h"

namespace QARVO::StaticData {

std::string EquipmentInfo::AmpScrollId() const { return "mat_sc_amply_" + platform::EnumToString(ItemType()); }

bool EquipmentInfo::Verify(std::string& log) const {
    log.clear();
    return GearGrowthRowsCheck::Verify(*this, log);
}

std::string PartsInfo::ScrollId() const { return "mat_sc_" + platform::EnumToString(EquipmentSlotType); }

std::pair<MoneyType, int32_t> RuneInfo::GetCarvingInfo(::Grade grade) {
    static_cast<void>(grade);
    return {MoneyType::Gold, 20000};
}

}  // namespace QARVO::StaticData
