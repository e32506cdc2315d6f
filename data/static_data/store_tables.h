#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/static_data/lobby_tables.h"

namespace QARVO::StaticData {

// The lobby tables of the running design data store, which the rows read while they are verified
// and post-processed and the rules read afterwards.
const LobbyTables& StoreTables();

// The row under `key`, or nullptr when the table has none or is not registered yet.
template <class TKey, class TValue>
const TValue* FindRow(const std::unique_ptr<KeyValueInfo<TKey, TValue>>& table, const std::type_identity_t<TKey>& key) {
    return table ? (*table)[key] : nullptr;
}

// The fixed reward named by `id`; nullptr for an empty id or one that names no row.
const FixedRewardInfo* FindFixedReward(const std::string& id);

// Whether `id` is empty or names a fixed reward; otherwise appends "key is not in FixedRewardInfo.
// <label>: <shown>" to `log`, where `shown` is the id unless the caller names something else.
bool VerifyFixedRewardId(const std::string& id, std::string_view label, std::string& log);
bool VerifyFixedRewardId(const std::string& id, std::string_view label, std::string_view shown, std::string& log);

// Whether the store's item ids hold `id`.
bool IsItemKey(const std::string& id);

}  // namespace QARVO::StaticData
