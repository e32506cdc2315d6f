#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/maps/map_types.h"
#include "data/json/json_member.h"

// How a big wave spawns: one monster at each listed position in every pass, Count passes SpawnInterval
// seconds apart, the first after Dealy seconds ("Dealy" is the name the data carries).
class WavePatternData : public DataSetRecord<CreateDataType::WavePattern> {
public:
    std::vector<SpawnPosType> SpawnPosTypes{SpawnPosType::Zero};
    int32_t Count = 0;
    float SpawnInterval = 0;
    float Dealy = 0;

    // Monsters the pattern spawns in all.
    int32_t MonsterCount() const { return static_cast<int32_t>(SpawnPosTypes.size()) * Count; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(),
                              std::tuple{Member("SpawnPosTypes", &WavePatternData::SpawnPosTypes), Member("Count", &WavePatternData::Count),
                                         Member("SpawnInterval", &WavePatternData::SpawnInterval),
                                         Member("Dealy", &WavePatternData::Dealy)});
    }
};
