/*
 * Gathers the ids of the tables that name items into one set supplied by the caller, and holds the
 * tables' construction and destruction.
 */
#include "data/static_data/lobby_tables.h"

namespace {

template <class TValue>
void AddKeys(const LobbyTables::Table<std::string, TValue>& table, std::unordered_set<std::string>& keys) {
    // An unregistered table adds no keys, so a call made too early gives a smaller set.
    if (!table) return;
    for (const std::string& key : table->GetKeys()) keys.insert(key);
}

}  // namespace

LobbyTables::LobbyTables()
    : DailyPointEventInfo(std::make_unique<KeyValueInfo<std::string, QARVO::StaticData::DailyPointEventInfo>>()),
      ExchangeEventInfo(std::make_unique<KeyValueInfo<KeyType<int32_t, int32_t>, QARVO::StaticData::ExchangeEventInfo>>()),
      GachaEventInfo(std::make_unique<KeyValueInfo<std::string, QARVO::StaticData::GachaEventInfo>>()) {}

LobbyTables::~LobbyTables() = default;

// Ids already in the set stay, and one found in two tables is kept once.
void LobbyTables::AddLobbyItemKeys(std::unordered_set<std::string>& keys) const {
    AddKeys(PartsInfo, keys);
    AddKeys(RuneInfo, keys);
    AddKeys(RelicInfo, keys);
    AddKeys(BoxInfo, keys);
    AddKeys(MaterialInfo, keys);
    AddKeys(FixedRewardInfo, keys);
    AddKeys(RandomRewardInfo, keys);
    AddKeys(TotemInfo, keys);
    AddKeys(PatrolInfo, keys);
}
