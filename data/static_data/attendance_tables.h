#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_int_key_data.h"
#include "data/records/string_key_data.h"
#include "platform/core/enum_reflection.h"

// What an attendance does after its last day: stays finished, or starts again from day 1.
QARVO_ENUM(AttendanceType, int32_t, Event = 0, Repeat = 1)

namespace QARVO::StaticData {

class EventInfo;
class FixedRewardInfo;

// The reward of one day of an attendance; SetId is the attendance's id.
class AttendanceRewardSetInfo : public StringIntKeyData, public IPostProcessable {
public:
    std::string FixedRewardId;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    const std::optional<std::string>& SetId() const { return Id; }
    int32_t Day() const { return SubKey; }

    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringIntKeyData::JsonMembers(),
                              std::tuple{Member("SetId", &StringIntKeyData::Id), Member("Day", &StringIntKeyData::SubKey),
                                         Member("FixedRewardId", &AttendanceRewardSetInfo::FixedRewardId)});
    }
};

// An attendance event under the id of its event row: the days of one cycle and their rewards.
class AttendanceInfo : public StringKeyData, public IVerifiable, public IPostProcessable {
public:
    const StaticData::EventInfo* EventInfo = nullptr;
    int32_t Days = 0;
    ::AttendanceType Type = ::AttendanceType::Event;
    // The day rewards by day, filled after loading.
    std::map<int32_t, const AttendanceRewardSetInfo*> RewardInfos;

    const std::optional<std::string>& EventId() const { return Id; }

    bool Verify(std::string& log) const override;
    void PostProcess() override;
    // Throws std::invalid_argument when the day already has its reward.
    void AddDayReward(const AttendanceRewardSetInfo& day);

    // Gives every attendance row of the table the reward-set rows of its id, by day. A day met twice
    // for one row throws std::invalid_argument.
    template <class AttendanceTable, class RewardSetTable>
    static void ComputeRewards(AttendanceTable& attendances, const RewardSetTable& rewardSets);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &StringKeyData::Id), Member("Days", &AttendanceInfo::Days),
                                         Member("Type", &AttendanceInfo::Type)});
    }
};

template <class AttendanceTable, class RewardSetTable>
void AttendanceInfo::ComputeRewards(AttendanceTable& attendances, const RewardSetTable& rewardSets) {
    for (auto& [key, attendance] : attendances.GetInfos()) {
        for (const AttendanceRewardSetInfo& day : rewardSets.GetList()) {
            if (day.SetId() == attendance->Id) attendance->AddDayReward(day);
        }
    }
}

}  // namespace QARVO::StaticData
