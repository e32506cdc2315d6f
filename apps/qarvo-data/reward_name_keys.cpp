/*
 * Collects name keys from the item records first and the random boxes second, so an item keeps a
 * key that a box shares.
 */
#include "apps/qarvo-data/reward_name_keys.h"

#include "data/records/i_key_value_data.h"
#include "data/static_data/random_reward_info.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "data/vocabulary/row_contracts.h"

std::map<std::string, std::string> RewardNameKeys::Of(const StaticInfo& store) {
    std::map<std::string, std::string> keys;
    for (const std::string& id : store.ItemKeys()) {
        const auto* named = dynamic_cast<const IHasName*>(ItemTypeHelper::GetItemInfo(id));
        // Records without a name interface give null from the cast. emplace keeps the first id for
        // a key.
        if (named) keys.emplace(named->GetName().Key, id);
    }
    if (store.RandomRewardInfo) {
        for (const auto& box : store.RandomRewardInfo->GetList()) keys.emplace(box.GetName().Key, box.Key());
    }
    return keys;
}
