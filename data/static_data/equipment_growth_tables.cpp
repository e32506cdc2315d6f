#include "data/static_data/equipment_growth_tables.h"

#include "data/static_data/store_tables.h"
#include "foundation/math/wrapping_sum.h"
#include "player/growth/gear_growth_rows_check.h"

namespace QARVO::StaticData {

bool EquipmentMaxLevelInfo::Verify(std::string& log) const {
    log.clear();
    return GearGrowthRowsCheck::Verify(*this, log);
}

std::pair<int32_t, int32_t> EquipmentLevelUpInfo::CalcLevelInit(int32_t level) {
    std::pair<int32_t, int32_t> spent{0, 0};
    const auto& table = StoreTables().EquipmentLevelUpInfo;
    if (level <= 1 || !table) return spent;
    // The row of a level is charged for the step that leaves it, so the steps taken are the rows
    // below the current level (runes and relics start at 0, parts at 1).
    for (const EquipmentLevelUpInfo& row : table->GetList()) {
        if (row.Level() >= level) continue;
        spent.first = WrappingSum(spent.first, row.Gold);
        spent.second = WrappingSum(spent.second, row.ScrollCount);
    }
    return spent;
}

}  // namespace QARVO::StaticData
