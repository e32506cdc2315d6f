/*
 * Finds the cleared stage's design row by MapDetailId; the log line uses the stored fields alone
 * and needs no row.
 */
#include "player/db/map_clear.h"

#include "data/static_data/store_tables.h"

namespace QARVO::Model::DB {

const StaticData::MapDetailInfo* MapClear::Info() const {
    return info_.Get([this] { return StaticData::FindRow(StaticData::StoreTables().MapDetailInfo, MapDetailId); });
}

std::string MapClear::GetToString() const {
    return "MapClear => MapDetailId : " + MapDetailId + ", RewardedStar : " + std::to_string(RewardedStar);
}

}  // namespace QARVO::Model::DB
