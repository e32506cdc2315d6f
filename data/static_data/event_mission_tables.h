#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/mission_info.h"

namespace QARVO::StaticData {

class FixedRewardInfo;

// A reward of a progress event, claimable once the event's counter reaches ProgressValue.
class EventRewardInfo : public StringKeyData, public IPostProcessable {
public:
    std::string EventId;
    uint64_t ProgressValue = 0;
    std::string FixedRewardId;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("EventId", &EventRewardInfo::EventId),
                                         Member("ProgressValue", &EventRewardInfo::ProgressValue),
                                         Member("FixedRewardId", &EventRewardInfo::FixedRewardId)});
    }
};

// A mission tied to an event, adding EventProgressCount to the event's counter when completed.
class QuestEventInfo : public ::QuestInfo {
public:
    std::string EventId;
    uint64_t EventProgressCount = 0;

    const std::optional<std::string>& MissionId() const { return Id; }
    std::string GetProgressKey() const override {
        return IsExclusive() ? BaseProgressKey + "_QuestEvent_" + Key() : BaseProgressKey;
    }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(::QuestInfo::JsonMembers(),
                              std::tuple{Member("MissionId", &StringKeyData::Id), Member("EventId", &QuestEventInfo::EventId),
                                         Member("EventProgressCount", &QuestEventInfo::EventProgressCount)});
    }

protected:
    using ::QuestInfo::QuestInfo;
};

// An achievement of an event, on the counter of the event and its base key.
class AchievementEventInfo : public QuestEventInfo {
public:
    AchievementEventInfo() : QuestEventInfo(::MissionType::EventAchievement) {}
    bool IsExclusive() const override { return false; }
    std::string GetProgressKey() const override { return EventId + "_" + BaseProgressKey; }
    std::string Name() const override { return "Data_Event_Mission_AchievementInfo_" + BaseProgressKey + "_Name"; }
};

}  // namespace QARVO::StaticData
