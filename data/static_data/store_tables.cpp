/*
 * Gives static data rows access to the running store's tables and item ids, without their
 * including the store's own header.
 */
#include "data/static_data/store_tables.h"

#include "data/store/static_info.h"

namespace QARVO::StaticData {

const LobbyTables& StoreTables() { return ::StaticInfo::Instance(); }

const FixedRewardInfo* FindFixedReward(const std::string& id) {
    if (id.empty()) return nullptr;
    return FindRow(StoreTables().FixedRewardInfo, id);
}

bool VerifyFixedRewardId(const std::string& id, std::string_view label, std::string& log) {
    return VerifyFixedRewardId(id, label, id, log);
}

// Appends to the log and leaves earlier text in place, so a caller can gather several faults
// before it reports them.
bool VerifyFixedRewardId(const std::string& id, std::string_view label, std::string_view shown, std::string& log) {
    if (id.empty() || FindFixedReward(id) != nullptr) return true;
    log += "key is not in FixedRewardInfo. ";
    log += label;
    log += ": ";
    log += shown;
    return false;
}

bool IsItemKey(const std::string& id) { return ::StaticInfo::Instance().ItemKeys().contains(id); }

}  // namespace QARVO::StaticData
