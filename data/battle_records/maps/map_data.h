#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/common/engine_json.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/maps/map_types.h"
#include "data/json/json_member.h"
#include "data/vocabulary/row_contracts.h"
#include "platform/scene/vector3.h"

// The ground of a stage: the path tiles that actors walk in order, the spawn positions (the first four
// are those of SpawnPosType, each tied to its nearest tile) and the background music.
class MapData : public DataSetRecord<CreateDataType::Map>, public IHasNameDesc {
public:
    static constexpr size_t kSpawnPositions = 4;

    std::string BGMKey;
    MapTileMoveType TileMoveType = MapTileMoveType::Normal;
    std::vector<platform::Vector3> SpawnPoses;
    std::vector<platform::Vector3> Tiles;

    std::string Name() const { return OwnTextKey("MapData", "_Name"); }
    std::string Desc() const { return OwnTextKey("MapData", "_Desc"); }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(),
                              std::tuple{Member("BGMKey", &MapData::BGMKey), Member("TileMoveType", &MapData::TileMoveType),
                                         Member("SpawnPoses", &MapData::SpawnPoses), Member("Tiles", &MapData::Tiles)});
    }
};
