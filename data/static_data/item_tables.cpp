/*
 * Names a consumable's kind, and checks and resolves the two rewards a box can hold.
 */
#include "data/static_data/item_tables.h"

#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"

namespace QARVO::StaticData {

CodeLocale ConsumeInfo::GetTypeLocale() const { return ItemTypeHelper::GetLocale(ItemType()); }

bool BoxInfo::Verify(std::string& log) const {
    log.clear();
    if (!VerifyFixedRewardId(FixedRewardId, "key", Key(), log)) return false;
    // An empty id is valid and means the box has no random draw; only a filled id must name a row.
    if (!RandomRewardId.empty() && FindRow(StoreTables().RandomRewardInfo, RandomRewardId) == nullptr) {
        log += "key is not in RandomRewardInfo. key: " + Key();
        return false;
    }
    return true;
}

void BoxInfo::PostProcess() {
    FixedRewardInfo = FindFixedReward(FixedRewardId);
    // With an empty id the pointer is left as it was, nullptr by default.
    if (!RandomRewardId.empty()) RandomRewardInfo = FindRow(StoreTables().RandomRewardInfo, RandomRewardId);
}

}  // namespace QARVO::StaticData
