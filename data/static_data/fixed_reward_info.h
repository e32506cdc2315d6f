#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/random_box_model.h"
#include "player/goods/reward_info.h"

namespace QARVO::StaticData {

// The common reward row: a bundle of goods plus random boxes. Nearly every reward id of the design
// data (level-ups, missions, events, attendance days, passes, boxes, products, patrol, stage clears,
// stars and drops) names one. Rows are read-only; callers merge into a new FixedRewardInfo they own.
class FixedRewardInfo : public StringKeyData, public IVerifiable {
public:
    StaticData::RewardInfo RewardInfo;
    std::optional<std::vector<RandomBoxModel>> RandomBoxes;

    FixedRewardInfo() = default;
    explicit FixedRewardInfo(std::string id) { Id = std::move(id); }

    // Every item of the bundle must be a known item id.
    bool Verify(std::string& log) const override;
    // Adds the other reward: bundles summed, boxes of the same key summed (their level kept), new
    // boxes appended at level 0. nullptr changes nothing. Returns this reward.
    FixedRewardInfo& Merge(const FixedRewardInfo* other);
    // No goods and no random boxes.
    bool IsEmpty() const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("RewardInfo", &FixedRewardInfo::RewardInfo),
                                         Member("RandomBoxes", &FixedRewardInfo::RandomBoxes)});
    }
};

}  // namespace QARVO::StaticData
