/*
 * Writes the event, milestone, mission and attendance rows into the store as JSON text, then sets
 * by hand the pointers that join them. Rows go in first and are joined afterwards: rewards are
 * looked up by FixedRewardId, and an attendance board finds its event by its own key. The reward
 * table must already hold its rows, which FillDesignTables sees to before it calls in here, and
 * the lobby indexes are built after this returns.
 */
#include "quest_screens_fixture.h"

#include "data/static_data/attendance_tables.h"
#include "data/static_data/event_info.h"
#include "data/static_data/event_mission_tables.h"

// Events around kNow (2026-03-31 15:00 UTC): Event_Attendance_Week (a running seven-day board,
// order 2), Event_Month (an upcoming 21-day board, order 1), Event_Old (over, order 0), Event_Hidden
// (running, not shown) and Event_Attendance_Newbie (upcoming, newcomers only, order 2, filed after
// Event_Attendance_Week); the achievement event Event_Festival with milestones at 100, 200 and
// 300 points, and the stacked event AchievementStack_1 (not shown) with targets 5, 3 and 10.
void QuestScreensFixture::FillEventTables(StaticInfo& store) {
    // The periods are read against kNow. Event_Month starts on 2 April, 33 hours after it, and
    // Event_Old ended on 1 February, so moving kNow past a start or an end changes which group an
    // event falls in.
    TestStore::AddRows(store.EventInfo, R"([
        {"Id": "Event_Attendance_Week", "Type": "Attendance_7", "DisplayOreder": 2, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-12-31T00:00:00"},
         "BaseProgressKey": "LogIn", "ShowUI": true, "Shortcuts": []},
        {"Id": "Event_Month", "Type": "Attendance_21", "DisplayOreder": 1, "Period": {"Start": "2026-04-02T00:00:00", "End": "2026-05-01T00:00:00"},
         "BaseProgressKey": "LogIn", "ShowUI": true, "Shortcuts": []},
        {"Id": "Event_Old", "Type": "Attendance_7", "DisplayOreder": 0, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-02-01T00:00:00"},
         "BaseProgressKey": "LogIn", "ShowUI": true, "Shortcuts": []},
        {"Id": "Event_Hidden", "Type": "Attendance_7", "DisplayOreder": 0, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-12-31T00:00:00"},
         "BaseProgressKey": "LogIn", "ShowUI": false, "Shortcuts": []},
        {"Id": "Event_Attendance_Newbie", "Type": "Attendance_7", "DisplayOreder": 2, "Period": {"Start": "2026-04-05T00:00:00", "End": "2026-05-01T00:00:00"},
         "BaseProgressKey": "LogIn", "Newbie": true, "ShowUI": true, "Shortcuts": []},
        {"Id": "Event_Festival", "Type": "AchievementQuest", "DisplayOreder": 3, "Period": {"Start": "2026-03-01T00:00:00", "End": "2026-06-01T00:00:00"},
         "BaseProgressKey": "Festival", "ShowUI": true, "Shortcuts": []},
        {"Id": "AchievementStack_1", "Type": "AchievementStack", "DisplayOreder": 4, "Period": {"Start": "2026-03-01T00:00:00", "End": "2026-06-01T00:00:00"},
         "BaseProgressKey": "Stack", "ShowUI": false, "Shortcuts": []}])");
    // Milestones name their event through EventId. The EventProgressCount values of the three
    // festival missions below add up to 5 + 10 + 5 = 20, well under the first milestone of 100.
    TestStore::AddRows(store.EventRewardInfo, R"([
        {"Id": "Festival_100", "EventId": "Event_Festival", "ProgressValue": 100, "FixedRewardId": "Reward_Gold"},
        {"Id": "Festival_200", "EventId": "Event_Festival", "ProgressValue": 200, "FixedRewardId": "Reward_Jewel"},
        {"Id": "Festival_300", "EventId": "Event_Festival", "ProgressValue": 300, "FixedRewardId": "Reward_Gold"}])");
    // Festival_Kill_1 and Festival_Kill_2 share the key Kill_Monster with targets 5 and 20, so one
    // count of 5 meets the first and leaves the second open. Stack_A uses that key with target 5
    // as well. Festival_Kill_1 is the one row here with a shortcut.
    TestStore::AddRows(store.AchievementEventInfo, R"([
        {"MissionId": "Festival_Kill_1", "EventId": "Event_Festival", "FixedRewardId": "Reward_Gold", "Count": 5, "BaseProgressKey": "Kill_Monster",
         "EventProgressCount": 5, "ShortcutInfo": {"Type": "Patrol", "Param": ""}},
        {"MissionId": "Festival_Kill_2", "EventId": "Event_Festival", "FixedRewardId": "Reward_Jewel", "Count": 20, "BaseProgressKey": "Kill_Monster",
         "EventProgressCount": 10},
        {"MissionId": "Festival_Box_1", "EventId": "Event_Festival", "FixedRewardId": "Reward_Gold", "Count": 3, "BaseProgressKey": "Open_Box",
         "EventProgressCount": 5},
        {"MissionId": "Stack_A", "EventId": "AchievementStack_1", "FixedRewardId": "Reward_Gold", "Count": 5, "BaseProgressKey": "Kill_Monster", "EventProgressCount": 1},
        {"MissionId": "Stack_B", "EventId": "AchievementStack_1", "FixedRewardId": "Reward_Gold", "Count": 3, "BaseProgressKey": "Open_Box", "EventProgressCount": 1},
        {"MissionId": "Stack_C", "EventId": "AchievementStack_1", "FixedRewardId": "Reward_Gold", "Count": 10, "BaseProgressKey": "MapGroup_Clear", "EventProgressCount": 1}])");
    LinkRewards(store.AchievementEventInfo);
    // Does by hand for the milestones what LinkRewards does for the missions. GetList hands out
    // const rows, hence the cast to write the pointer into the stored row itself.
    for (const auto& row : store.EventRewardInfo->GetList()) {
        const_cast<QARVO::StaticData::EventRewardInfo&>(row).FixedRewardInfo = (*store.FixedRewardInfo)[row.FixedRewardId];
    }
    TestStore::AddRows(store.AttendanceInfo, R"([{"EventId": "Event_Attendance_Week", "Days": 7, "Type": "Repeat"},
                                                 {"EventId": "Event_Month", "Days": 21, "Type": "Event"}])");
    // Builds the JSON array piece by piece. Day 1 gets no leading comma; odd days give Reward_Gold
    // and even days Reward_Jewel, so the week holds four gold and three jewel days.
    std::string days = "[";
    for (int day = 1; day <= 7; ++day) {
        days += std::string(day > 1 ? "," : "") + R"({"SetId": "Event_Attendance_Week", "Day": )" + std::to_string(day) + R"(, "FixedRewardId": ")" +
                (day % 2 ? "Reward_Gold" : "Reward_Jewel") + "\"}";
    }
    // The leading comma relies on the loop having written at least one row. The month board
    // declares 21 days but gets a reward row for day 1 alone.
    days += R"(, {"SetId": "Event_Month", "Day": 1, "FixedRewardId": "Reward_Gold"}])";
    TestStore::AddRows(store.AttendanceRewardSetInfo, days);
    for (const auto& row : store.AttendanceRewardSetInfo->GetList()) {
        const_cast<QARVO::StaticData::AttendanceRewardSetInfo&>(row).FixedRewardInfo = (*store.FixedRewardInfo)[row.FixedRewardId];
    }
    // The board's key doubles as the event's Id, so EventInfo has to be filled before this lookup.
    for (const auto& row : store.AttendanceInfo->GetList()) {
        const_cast<QARVO::StaticData::AttendanceInfo&>(row).EventInfo = (*store.EventInfo)[row.Key()];
    }
}
