#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/shortcut_info.h"
#include "data/vocabulary/row_contracts.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::StaticData {
class FixedRewardInfo;
}

// The kind of a mission row.
QARVO_ENUM(MissionType, int32_t,
           Undefined = 0, DailyQuest = 1, WeeklyQeust = 2, Achievement = 3, CharacterAchievement = 4, GuideQuest = 5,
           RaidQuest = 6, StackPointEvent = 7, EventDailyQuest = 8, EventAchievement = 9, EventEpisodeClear = 10)

// A mission as the mission service measures it: a progress counter and the target it must reach.
class IProgressMission {
public:
    virtual ~IProgressMission() = default;
    virtual std::string GetId() const = 0;
    virtual uint64_t GetCount() const = 0;
    virtual std::string GetProgressKey() const = 0;
};

// Base of every mission row: its kind and the fixed reward it grants.
class MissionInfo : public StringKeyData, public IHasComment, public IVerifiable, public IPostProcessable {
public:
    std::string Comment;
    // Set by each concrete row type; not read from the file.
    ::MissionType Type = ::MissionType::Undefined;
    std::string FixedRewardId;
    const QARVO::StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;

    std::optional<std::string> GetComment() const override { return Comment; }
    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("Comment", &MissionInfo::Comment),
                                                                      Member("FixedRewardId", &MissionInfo::FixedRewardId)});
    }

protected:
    explicit MissionInfo(::MissionType type) : Type(type) {}
};

// A mission with a target count, a name and a counter of its own or a shared one.
class AbstractQuestInfo : public MissionInfo, public IHasName, public IProgressMission {
public:
    uint64_t Count = 0;

    // The locale key of the name.
    virtual std::string Name() const = 0;
    Locale GetName() const override { return Locale(Name()); }
    std::string GetId() const override { return Key(); }
    uint64_t GetCount() const override { return Count; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(MissionInfo::JsonMembers(), std::tuple{Member("Count", &AbstractQuestInfo::Count)});
    }

protected:
    using MissionInfo::MissionInfo;
};

// A quest of the quest screens: the counter it measures, where its shortcut leads, its list order.
class QuestInfo : public AbstractQuestInfo {
public:
    std::string BaseProgressKey;
    ::ShortcutInfo ShortcutInfo;
    int32_t DisplayOrder = 0;

    // An exclusive quest counts on a counter of its own, which the resets clear; the others share
    // the counter of their base key.
    virtual bool IsExclusive() const = 0;
    std::string GetProgressKey() const override { return IsExclusive() ? BaseProgressKey + "_Quest_" + Key() : BaseProgressKey; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(AbstractQuestInfo::JsonMembers(),
                              std::tuple{Member("BaseProgressKey", &QuestInfo::BaseProgressKey),
                                         Member("ShortcutInfo", &QuestInfo::ShortcutInfo),
                                         Member("DisplayOrder", &QuestInfo::DisplayOrder)});
    }

protected:
    using AbstractQuestInfo::AbstractQuestInfo;
};

// The quests the daily and weekly resets clear, and the raid missions.
class ResetQuest : public QuestInfo {
protected:
    using QuestInfo::QuestInfo;
};
