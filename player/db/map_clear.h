#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/cached_lookup.h"
#include "player/db/i_db_model.h"

namespace QARVO::StaticData {
class MapDetailInfo;
}

namespace QARVO::Model::DB {

// A stage the player has cleared, with the best star count reached on it.
class MapClear : public IDBModel {
public:
    static constexpr std::string_view ModelName = "MapClear";

    std::string MapDetailId;
    // 0 to 3.
    int32_t RewardedStar = 0;

    MapClear() = default;
    MapClear(std::string mapDetailId, int32_t rewardedStar) : MapDetailId(std::move(mapDetailId)), RewardedStar(rewardedStar) {}

    // The stage's row in the stage table, or none when the id names no row.
    const StaticData::MapDetailInfo* Info() const;

    std::string GetMainKey() const override { return MapDetailId; }
    std::string MainKeyName() const override { return "MapDetailId"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("MapDetailId", &MapClear::MapDetailId), Member("RewardedStar", &MapClear::RewardedStar)};
    }

private:
    CachedLookup<StaticData::MapDetailInfo> info_;
};

}  // namespace QARVO::Model::DB
