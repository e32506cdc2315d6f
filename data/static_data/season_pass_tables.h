#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "foundation/time/server_time.h"
#include "data/collections/insertion_ordered_map.h"
#include "data/json/json_member.h"
#include "data/records/id_int_key_data.h"
#include "data/records/id_key_data.h"
#include "data/records/record_hooks.h"
#include "data/static_data/period_text.h"

namespace QARVO::StaticData {

class FixedRewardInfo;

// One level of a season pass: the pass points needed in total from the season's start, and the
// common and premium rewards (every player receives both).
class SeasonPassRewardInfo : public IdIntKeyData, public IVerifiable, public IPostProcessable {
public:
    int32_t PassPoint = 0;
    std::string CommonFixedRewardId;
    std::string PremiumFixedRewardId;
    const StaticData::FixedRewardInfo* FreeReward = nullptr;
    const StaticData::FixedRewardInfo* PremiumReward = nullptr;

    int32_t SeasonId() const { return Id; }
    int32_t Level() const { return SubKey; }

    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IdIntKeyData::JsonMembers(),
                              std::tuple{Member("SeasonId", &IdIntKeyData::Id), Member("Level", &IdIntKeyData::SubKey),
                                         Member("PassPoint", &SeasonPassRewardInfo::PassPoint),
                                         Member("CommonFixedRewardId", &SeasonPassRewardInfo::CommonFixedRewardId),
                                         Member("PremiumFixedRewardId", &SeasonPassRewardInfo::PremiumFixedRewardId)});
    }
};

// A season of the pass: its window and its level rows, gathered by level (in pass-point order)
// after loading.
class SeasonPassInfo : public IdKeyData, public IPostProcessable, public DatedRow {
public:
    const InsertionOrderedMap<int32_t, const SeasonPassRewardInfo*>& SeasonPassReward() const { return _seasonPassReward; }

    // Gathers the season's rows of the reward table in pass-point order. A level met twice throws
    // std::invalid_argument.
    void PostProcess() override;
    // The highest level; 0 for a season without level rows.
    int32_t GetMaxLevel() const;
    // The level's total pass points; 0 without such a level.
    int32_t GetPassPoint(int32_t level) const;
    // The points the level spans from the level below; `pointInLevel` gets the player's points
    // beyond the level below.
    int32_t GetTargetPassPoint(int32_t level, int32_t totalPassPoint, int32_t& pointInLevel) const;

    // The first season in load order whose window holds the clock's time; nullptr when none runs.
    static const SeasonPassInfo* GetCurrentSeasonPass(const ServerTime& serverTime);

    static constexpr auto JsonMembers() { return std::tuple_cat(IdKeyData::JsonMembers(), std::tuple{PeriodMember()}); }

private:
    InsertionOrderedMap<int32_t, const SeasonPassRewardInfo*> _seasonPassReward;
};

}  // namespace QARVO::StaticData
