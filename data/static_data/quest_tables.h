#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/static_data/map_group_type.h"
#include "data/static_data/mission_info.h"

// A quest of the daily reset, on a counter of its own.
class DailyQuestInfo : public ResetQuest {
public:
    DailyQuestInfo() : ResetQuest(::MissionType::DailyQuest) {}
    bool IsExclusive() const override { return true; }
    std::string Name() const override { return "Data_Mission_QuestInfo_" + Key() + "_Name"; }
};

// A quest of the weekly reset, on a counter of its own.
class WeeklyQuestInfo : public ResetQuest {
public:
    WeeklyQuestInfo() : ResetQuest(::MissionType::WeeklyQeust) {}
    bool IsExclusive() const override { return true; }
    std::string Name() const override { return "Data_Mission_QuestInfo_" + Key() + "_Name"; }
};

// A mission of one raid group, on the shared counter of its base key.
class RaidQuestInfo : public ResetQuest {
public:
    ::MapGroupType GroupType = ::MapGroupType::Undefined;

    RaidQuestInfo() : ResetQuest(::MissionType::RaidQuest) {}
    bool IsExclusive() const override { return false; }
    std::string Name() const override { return "Data_Mission_RaidQuestInfo_" + BaseProgressKey + "_Name"; }
    std::string Desc() const { return "Data_Mission_RaidQuestInfo_" + BaseProgressKey + "_Desc"; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ResetQuest::JsonMembers(), std::tuple{Member("GroupType", &RaidQuestInfo::GroupType)});
    }
};

// A lasting goal on the shared counter of its base key.
class AchievementInfo : public QuestInfo {
public:
    AchievementInfo() : QuestInfo(::MissionType::Achievement) {}
    bool IsExclusive() const override { return false; }
    std::string Name() const override { return "Data_Mission_AchievementInfo_" + BaseProgressKey + "_Name"; }
};

// A step of the guide quest line; every step shares one name and describes its own goal.
class GuideQuestInfo : public QuestInfo {
public:
    GuideQuestInfo() : QuestInfo(::MissionType::GuideQuest) {}
    bool IsExclusive() const override { return false; }
    std::string Name() const override { return "Data_Mission_GuideQuestInfo_Name"; }
    std::string Desc() const { return "Data_Mission_GuideQuestInfo_" + BaseProgressKey + "_Desc"; }
};

namespace QARVO::StaticData {

// A goal that each character repeats: the target shown is the value already rewarded plus Count,
// up to MAX_COUNT repeats.
class CharacterAchievementInfo : public ::QuestInfo {
public:
    static constexpr uint64_t MAX_COUNT = 20;

    CharacterAchievementInfo() : QuestInfo(::MissionType::CharacterAchievement) {}
    bool IsExclusive() const override { return false; }
    std::string Name() const override { return "Data_Mission_CharacterAchievementInfo_" + BaseProgressKey + "_Name"; }
    std::string Desc() const { return "Data_Mission_CharacterAchievementInfo_" + BaseProgressKey + "_Desc"; }
    // The next target after `rewarded`, capped at MAX_COUNT times Count.
    uint64_t TargetCount(uint64_t rewarded) const;
};

}  // namespace QARVO::StaticData
