#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/areas/area_data.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/effects/effect_data.h"
#include "data/battle_records/events/events_data.h"
#include "data/battle_records/generators/generator_data.h"
#include "data/battle_records/maps/map_data.h"
#include "data/battle_records/maps/map_group_data.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/battle_records/maps/wave_pattern_data.h"
#include "data/battle_records/options/option_data.h"
#include "data/battle_records/projectiles/projectile_data.h"
#include "data/json/json_member.h"
#include "data/records/i_scriptable_data.h"

// The battle data-set containers. Each is one data asset of label "data" named after the container
// (content/data/CharacterInfo.asset), a JSON object whose "Datas" lists the records in order:
//
//     {"Datas": [{"Id": "chara_knight", "Comment": "front line", "NonPublic": false}, ...]}
//
// Records are plain JSON objects read through their kind's member list. A record that keeps a
// polymorphic design object (a skill container, a buff, an event, an area, a generator, a projectile
// or an option effect) stores it as a string member holding typed record text: "$type" first on
// every object, full type names, lists as {"$type": ..., "$values": [...]} (see JsonWriter). The
// object is built from that text when the record is read.
//
// Lifetime: the container owns its records.
template <class TRecord>
class DataSetInfo : public IScriptableData {
public:
    using Record = TRecord;

    std::vector<std::unique_ptr<TRecord>> Datas;

    std::vector<IdKey*> GetDatas() override {
        std::vector<IdKey*> datas;
        datas.reserve(Datas.size());
        for (const auto& record : Datas) datas.push_back(record.get());
        return datas;
    }
    void RefreshDatas() override {}

    static constexpr auto JsonMembers() { return std::tuple{Member("Datas", &DataSetInfo::Datas)}; }
};

class CharacterInfo : public DataSetInfo<CharacterData> {};
class MonsterInfo : public DataSetInfo<MonsterData> {};
class MapGroupInfo : public DataSetInfo<MapGroupData> {};
class MapInfo : public DataSetInfo<MapData> {};
class WaveInfo : public DataSetInfo<WaveData> {};
class WavePatternInfo : public DataSetInfo<WavePatternData> {};
class EffectInfo : public DataSetInfo<EffectData> {};
class BuffDataInfo : public DataSetInfo<BuffData> {};
class GeneratorDataInfo : public DataSetInfo<GeneratorData> {};
class AreaDataInfo : public DataSetInfo<AreaData> {};
class ProjectileDataInfo : public DataSetInfo<ProjectileData> {};
class ActionContainerDataInfo : public DataSetInfo<ActionContainerData> {};
class EventsDataInfo : public DataSetInfo<EventsData> {};
class OptionDataInfo : public DataSetInfo<OptionData> {};
