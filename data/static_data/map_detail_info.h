#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/map_group_type.h"
#include "data/static_data/map_ui.h"

namespace QARVO::StaticData {

class MapDropInfo;

// The fixed rewards for reaching one, two and three stars on a stage.
struct StarReward {
    std::string One;
    std::string Two;
    std::string Three;

    // Any of the three missing counts as no star rewards at all.
    bool IsEmpty() const { return One.empty() || Two.empty() || Three.empty(); }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("One", &StarReward::One), Member("Two", &StarReward::Two), Member("Three", &StarReward::Three)};
    }
};

// One stage: its mode and group, wave, world-map placement, clear and star rewards, neighbours and
// party rules. Stage ids name the group and number ("Chapter_1", "Chapter2_1", "Dungeon_1_3").
class MapDetailInfo : public StringKeyData, public IVerifiable {
public:
    ::MapGroupType GroupType = ::MapGroupType::Undefined;
    // The stage exists but cannot be entered yet; as a next stage it counts as none.
    bool UpdateLock = false;
    std::string WaveId;
    StaticData::MapUI MapUI;
    int32_t AccountExp = 0;
    int32_t RewardGold = 0;
    std::string FixedRewardId;
    std::string FixedReward2Id;
    StaticData::StarReward StarReward;
    std::string PrevMapId;
    std::string NextMapId;
    std::vector<std::string> BenCharacters;
    std::vector<std::string> NeedCharacters;

    // The drop row of this stage, or nullptr.
    const StaticData::MapDropInfo* MapDropInfo() const;
    // The stage named by NextMapId, or nullptr.
    const MapDetailInfo* NextMap() const;
    // A new reward named stage id + "_ClearReward": both clear rewards, the gold and the exp.
    FixedRewardInfo MapClearFixedRewardInfo() const;

    bool Verify(std::string& log) const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("GroupType", &MapDetailInfo::GroupType),
                                         Member("UpdateLock", &MapDetailInfo::UpdateLock),
                                         Member("WaveId", &MapDetailInfo::WaveId), Member("MapUI", &MapDetailInfo::MapUI),
                                         Member("AccountExp", &MapDetailInfo::AccountExp),
                                         Member("RewardGold", &MapDetailInfo::RewardGold),
                                         Member("FixedRewardId", &MapDetailInfo::FixedRewardId),
                                         Member("FixedReward2Id", &MapDetailInfo::FixedReward2Id),
                                         Member("StarReward", &MapDetailInfo::StarReward),
                                         Member("PrevMapId", &MapDetailInfo::PrevMapId),
                                         Member("NextMapId", &MapDetailInfo::NextMapId),
                                         Member("BenCharacters", &MapDetailInfo::BenCharacters),
                                         Member("NeedCharacters", &MapDetailInfo::NeedCharacters)});
    }
};

}  // namespace QARVO::StaticData
