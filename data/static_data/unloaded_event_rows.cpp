/*
 * Verifies and links the episode-clear and gacha event rows. Verify stops at the first missing
 * reference; PostProcess repeats the lookups to fill the pointers, which become null where no row
 * is found.
 */
#include "data/static_data/unloaded_event_rows.h"

#include "data/static_data/event_info.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"

namespace QARVO::StaticData {

bool EpisodeClearEventInfo::Verify(std::string& log) const {
    // Runs before the checks below, which append to whatever log text it leaves instead of
    // clearing it.
    if (!MissionInfo::Verify(log)) return false;
    if (::StaticInfo::Instance().Maps().Get(MapId) == nullptr) {
        log += "There is no Id in EpisodeInfo";
        return false;
    }
    if (FindRow(StoreTables().EventInfo, EventId) == nullptr) {
        log += "There is no Id in EventInfo";
        return false;
    }
    return true;
}

void EpisodeClearEventInfo::PostProcess() {
    MissionInfo::PostProcess();
    EventInfo = FindRow(StoreTables().EventInfo, EventId);
    MapInfo = ::StaticInfo::Instance().Maps().Get(MapId);
}

bool GachaEventInfo::Verify(std::string& log) const {
    log.clear();
    // The row's own key doubles as the key of its event row, so no separate event id is stored.
    if (FindRow(StoreTables().EventInfo, Key()) == nullptr) {
        log = "There is no Id in EventInfo";
        return false;
    }
    if (FindRow(StoreTables().RandomRewardInfo, RandomRewardId) == nullptr) {
        log = "There is no RandomRewardId in RandomRewardInfo";
        return false;
    }
    return true;
}

void GachaEventInfo::PostProcess() {
    EventInfo = FindRow(StoreTables().EventInfo, Key());
    RandomRewardInfo = FindRow(StoreTables().RandomRewardInfo, RandomRewardId);
}

}  // namespace QARVO::StaticData
