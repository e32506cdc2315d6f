#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/common/engine_json.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/maps/map_types.h"
#include "data/json/json_member.h"
#include "data/vocabulary/wave_type.h"
#include "platform/render/color.h"

class WavePatternData;

// The battle of a stage: the map shown and walked, the stat factors of its monsters, and either its
// monster waves or an endless set of wave lists.
class WaveData : public DataSetRecord<CreateDataType::Wave> {
public:
    // One monster kind spawned by a pattern.
    class BigWaveInfo {
    public:
        static constexpr std::string_view kJsonTypeName = "WaveData+BigWaveInfo";

        std::string MonsterId;
        std::string WavePatternId;

        // The pattern record; throws std::out_of_range when the id names none.
        const ::WavePatternData* WavePatternData() const;

        static constexpr auto JsonMembers() {
            return std::tuple{Member("MonsterId", &BigWaveInfo::MonsterId), Member("WavePatternId", &BigWaveInfo::WavePatternId)};
        }
    };

    class InfinityBigWaveInfo : public BigWaveInfo {
    public:
        static constexpr std::string_view kJsonTypeName = "WaveData+InfinityBigWaveInfo";
    };

    class MonsterWaveInfo {
    public:
        static constexpr std::string_view kJsonTypeName = "WaveData+MonsterWaveInfo";

        std::vector<BigWaveInfo> BigWaveInfos;
        ::WaveType WaveType = WaveType::Normal;
        // Seconds; when it runs out the live monsters start their suicide attacks and the next wave begins.
        float CountDown = 0;

        static constexpr auto JsonMembers() {
            return std::tuple{Member("BigWaveInfos", &MonsterWaveInfo::BigWaveInfos), Member("WaveType", &MonsterWaveInfo::WaveType),
                              Member("CountDown", &MonsterWaveInfo::CountDown)};
        }
    };

    class InfinityBigWaveList {
    public:
        static constexpr std::string_view kJsonTypeName = "WaveData+InfinityBigWaveList";

        std::vector<InfinityBigWaveInfo> BigWaveInfos;

        static constexpr auto JsonMembers() { return std::tuple{Member("BigWaveInfos", &InfinityBigWaveList::BigWaveInfos)}; }
    };

    // The endless set: its lists played in order and repeated without end, the stat factors rising by
    // the increase rates once per step of the stat rate.
    class InfinityWaveInfo {
    public:
        static constexpr std::string_view kJsonTypeName = "WaveData+InfinityWaveInfo";

        InfinityStartTrigger StartTrigger = InfinityStartTrigger::Start;
        std::vector<InfinityBigWaveList> BigWaveInfoLists;
        float HpIncreaseRate = 0;
        float SpeedIncreaseRate = 0;
        float ArmorIncreaseRate = 0;
        float DamageIncreaseRate = 0;
        float CountDown = 0;
        // True: the stat rate rises with every list started; false: with every full pass through them.
        bool IsIncreaseRateEachBigWave = true;

        static constexpr auto JsonMembers() {
            return std::tuple{Member("StartTrigger", &InfinityWaveInfo::StartTrigger),
                              Member("BigWaveInfoLists", &InfinityWaveInfo::BigWaveInfoLists),
                              Member("HpIncreaseRate", &InfinityWaveInfo::HpIncreaseRate),
                              Member("SpeedIncreaseRate", &InfinityWaveInfo::SpeedIncreaseRate),
                              Member("ArmorIncreaseRate", &InfinityWaveInfo::ArmorIncreaseRate),
                              Member("DamageIncreaseRate", &InfinityWaveInfo::DamageIncreaseRate),
                              Member("CountDown", &InfinityWaveInfo::CountDown),
                              Member("IsIncreaseRateEachBigWave", &InfinityWaveInfo::IsIncreaseRateEachBigWave)};
        }
    };

    std::string MapKey;
    std::string MapObjectKey;
    platform::Color MapColor{1, 1, 1, 1};
    std::string MapEffectKey;
    std::string MapDataId;
    ::WaveInfoType WaveInfoType = WaveInfoType::Noraml;
    std::vector<MonsterWaveInfo> MonsterWaveInfos;
    std::optional<InfinityWaveInfo> InfinityInfo = InfinityWaveInfo{};
    float HpRate = 1;
    float SpeedRate = 1;
    float ArmorRate = 1;
    float DamageRate = 1;
    float Scale = 1;

    // Monsters the monster waves spawn in all (the endless set not counted); a big wave without a
    // pattern record adds nothing.
    int32_t WaveMonsterCount() const;
    // The distinct monster ids of every big wave that have a record, monster waves first, then the
    // endless lists, each at its first occurrence.
    std::vector<std::string> GetAllMonsters() const;
    // Big waves over all monster waves (the endless set not counted).
    int32_t GetBigWaveCount() const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(),
                              std::tuple{Member("MapKey", &WaveData::MapKey), Member("MapObjectKey", &WaveData::MapObjectKey),
                                         Member("MapColor", &WaveData::MapColor), Member("MapEffectKey", &WaveData::MapEffectKey),
                                         Member("MapDataId", &WaveData::MapDataId), Member("WaveInfoType", &WaveData::WaveInfoType),
                                         Member("MonsterWaveInfos", &WaveData::MonsterWaveInfos),
                                         Member("InfinityInfo", &WaveData::InfinityInfo), Member("HpRate", &WaveData::HpRate),
                                         Member("SpeedRate", &WaveData::SpeedRate), Member("ArmorRate", &WaveData::ArmorRate),
                                         Member("DamageRate", &WaveData::DamageRate), Member("Scale", &WaveData::Scale)});
    }
};
