#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/time/server_time.h"
#include "data/json/json_member.h"
#include "data/records/string_key_data.h"
#include "data/static_data/fixed_reward_info.h"

namespace QARVO::Model::DB {
class TimeReward;
}

// One progress band of the idle patrol reward: the stage numbers of the first chapter it covers
// (above ChapterMinNum, up to ChapterNum) and the four fixed rewards granted every 120, 160, 200 and
// 240 patrol minutes.
class PatrolInfo : public StringKeyData {
public:
    int32_t ChapterNum = 0;
    int32_t ChapterMinNum = 0;
    std::vector<std::string> FixedRewardIds;

    // The player's band by the highest stage number cleared in the first chapter (0 when none);
    // nullptr when no band covers it.
    static const PatrolInfo* GetInfo();
    // The player's "Patrol" record; without one a record from the account's creation time is put in
    // the cache (not in the database).
    static std::shared_ptr<QARVO::Model::DB::TimeReward> GetPatrolTimeReward();
    // The reward of `minutes` of patrol (held within 0 to ClientConstant::PatrolMaxMinutes): gold and exp by the rates of
    // the highest cleared stage, and the band's fixed rewards by the minutes passed.
    static QARVO::StaticData::FixedRewardInfo GetPatrolReward(int32_t minutes);
    // Whether a daily reset has passed since the last rapid patrol.
    static bool CanGetRapidReward(const ServerTime& serverTime);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("ChapterNum", &PatrolInfo::ChapterNum), Member("ChapterMinNum", &PatrolInfo::ChapterMinNum),
                                         Member("FixedRewardIds", &PatrolInfo::FixedRewardIds)});
    }
};
