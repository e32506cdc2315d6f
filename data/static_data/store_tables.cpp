#include "data/static_data/store_tables.h"

#include "data/store/static_info.h"

namespace QARVO::StaticData {

const LobbyTables& StoreTables() { return ::StaticInfo::Instance(); }

const FixedRewardInfo* FindFixedReward(const std::string& id) {
    if (id.empty()) return nullptr;
    return FindRow(StoreTables().FixedRewardInfo, id);
}

bool IsItemKey(const std::string& id) { return ::StaticInfo::Instance().ItemKeys().contains(id); }

}  // namespace QARVO::StaticData
