/*
 * Links attendance rows to their event and reward rows. The lookups read the store's tables, so
 * those must be loaded before Verify and PostProcess run.
 */
#include "data/static_data/attendance_tables.h"

#include <stdexcept>

#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

void AttendanceRewardSetInfo::PostProcess() { FixedRewardInfo = FindFixedReward(FixedRewardId); }

bool AttendanceInfo::Verify(std::string& log) const {
    log.clear();
    if (FindRow(StoreTables().EventInfo, Key()) != nullptr) return true;
    log += "There is no Id in EventInfo";
    return false;
}

// Stays null when no event has this id, the case Verify reports.
void AttendanceInfo::PostProcess() { EventInfo = FindRow(StoreTables().EventInfo, Key()); }

void AttendanceInfo::AddDayReward(const AttendanceRewardSetInfo& day) {
    // Stores the row's address, so the reward row must outlive this record. On a repeated day
    // emplace keeps the first reward and the call throws.
    if (!RewardInfos.emplace(day.Day(), &day).second) {
        throw std::invalid_argument("day " + std::to_string(day.Day()) + " is already in the attendance " + Key());
    }
}

}  // namespace QARVO::StaticData
