/*
 * Looks for gaps in the growth tables and describes them in a log text. One Verify walks the
 * level-up and amplify rows by number, the other walks the main-stat rows by grade. Both append to
 * the caller's log and return false when a row is missing.
 */
#include "player/growth/gear_growth_rows_check.h"

#include <cstdint>
#include <vector>

#include "data/static_data/equipment_growth_tables.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/store_tables.h"
#include "player/growth/equipment_helper.h"

namespace {

// "missing <what>: 3, 4, 7" for the numbers of [0, end) whose row `has` denies.
template <class Has>
bool ReportMissing(const char* what, int32_t end, Has has, std::string& log) {
    std::string missing;
    // The end is exclusive because a row belongs to the level a step starts from: a cap of 5 needs
    // rows 0 to 4. An end of 0 needs none and passes.
    for (int32_t number = 0; number < end; ++number) {
        if (has(number)) continue;
        missing += (missing.empty() ? "" : ", ") + std::to_string(number);
    }
    if (missing.empty()) return true;
    // Findings already in the log are kept and separated from the new one.
    if (!log.empty()) log += "; ";
    log += std::string("missing ") + what + ": " + missing;
    return false;
}

}  // namespace

bool GearGrowthRowsCheck::Verify(const QARVO::StaticData::EquipmentMaxLevelInfo& maxLevelInfo, std::string& log) {
    const auto& tables = QARVO::StaticData::StoreTables();
    const bool levels = ReportMissing(
        "EquipmentLevelUpInfo levels", maxLevelInfo.MaxLevel,
        [&tables](int32_t level) { return QARVO::StaticData::FindRow(tables.EquipmentLevelUpInfo, level) != nullptr; }, log);
    const bool steps = ReportMissing(
        "EquipmentAmplifyingInfo steps", QARVO::StaticData::EquipmentInfo::MAX_AMP,
        [&tables](int32_t amp) { return QARVO::StaticData::FindRow(tables.EquipmentAmplifyingInfo, amp) != nullptr; }, log);
    // Both results are computed before they are joined, so a gap in the levels does not hide one
    // in the steps.
    return levels && steps;
}

bool GearGrowthRowsCheck::Verify(const QARVO::StaticData::EquipmentInfo& equipmentInfo, std::string& log) {
    // Verification runs before the store builds its main-stat index, so the table itself is read.
    const auto& mainStats = QARVO::StaticData::StoreTables().MainStatInfo;
    // The same id function serves GetStatusDelta, so the check asks for the key that is read
    // later.
    const std::string id = EquipmentHelper::MainStatId(equipmentInfo);
    std::string missing;
    for (const auto& member : platform::EnumMembers<::Grade>()) {
        if (member.value == ::Grade::Undefined) continue;
        if (QARVO::StaticData::FindRow(mainStats, {id, member.value}) != nullptr) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(member.name);
    }
    if (missing.empty()) return true;
    if (!log.empty()) log += "; ";
    log += "MainStatInfo has no row for " + (id.empty() ? std::string("an empty main-stat id") : id) + " at grades: " + missing;
    return false;
}
