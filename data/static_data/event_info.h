#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/time/server_time.h"
#include "data/json/json_member.h"
#include "data/records/string_key_data.h"
#include "data/static_data/period_text.h"
#include "data/static_data/shortcut_info.h"
#include "data/vocabulary/row_contracts.h"
#include "platform/core/enum_reflection.h"

// The kind of a lobby event.
QARVO_ENUM(EventType, int32_t,
           Attendance_7 = 0, Attendance_21 = 1, StackPoint = 2, DailyPoint = 3, Exchange = 4, AchievementQuest = 5,
           AchievementStack = 6, LotteryBoard = 7)

namespace QARVO::StaticData {

// A navigation button of an event page: the event whose window it shows and where it leads.
struct EventShortcut {
    std::string EventId;
    // None for a button without a target.
    std::optional<::ShortcutInfo> ShortcutInfo;

    // The window of the event named by EventId; none when there is no such event.
    std::optional<::Period> Period() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("EventId", &EventShortcut::EventId), Member("ShortcutInfo", &EventShortcut::ShortcutInfo)};
    }
};

// A timed lobby event: its kind, window, audience (newcomers, veterans or everyone), progress
// counter and page buttons.
class EventInfo : public StringKeyData, public IHasNameDesc, public DatedRow {
public:
    ::EventType Type = ::EventType::Attendance_7;
    int32_t DisplayOreder = 0;
    std::string BaseProgressKey;
    bool Newbie = false;
    bool NotNewbie = false;
    bool ShowUI = false;
    std::vector<EventShortcut> Shortcuts;

    std::string Name() const { return "Data_Event_" + Key() + "_Name"; }
    std::string Desc() const { return "Data_Event_" + Key() + "_Desc"; }
    std::string FullName() const { return "Data_Event_" + Key() + "_FullName"; }
    Locale GetName() const override { return Locale(Name()); }
    Locale GetDesc() const override { return Locale(Desc()); }
    std::string GetProgressKey() const { return "Event_" + BaseProgressKey + "_" + Key(); }

    // Inside the window, and for the audience the player belongs to (Newbie is tested first).
    bool IsEnable(const ServerTime& serverTime) const;
    // The window has not begun yet.
    bool IsLocked(const ServerTime& serverTime) const;
    bool HaveShortcut() const;

    // The first row in load order with this id whose window holds `utcTime` exactly when
    // `isInPeriod` is true; nullptr when none matches.
    static const EventInfo* GetEventInfo(const std::string& eventId, bool isInPeriod, platform::DateTime utcTime);
    static const EventInfo* GetEventInfo(::EventType eventType, bool isInPeriod, platform::DateTime utcTime);
    static const EventInfo* GetNewbieEventInfo(const std::string& eventId);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("Type", &EventInfo::Type), Member("DisplayOreder", &EventInfo::DisplayOreder),
                                         PeriodMember(), Member("BaseProgressKey", &EventInfo::BaseProgressKey),
                                         Member("Newbie", &EventInfo::Newbie), Member("NotNewbie", &EventInfo::NotNewbie),
                                         Member("ShowUI", &EventInfo::ShowUI), Member("Shortcuts", &EventInfo::Shortcuts)});
    }
};

}  // namespace QARVO::StaticData
