/*
 * Checks which season pass and which events are open at a chosen moment, along with season level
 * points, event audiences, shortcuts and text keys. Each fixture files its rows and then runs the
 * store's PostInit, so the tests see rows in the state they have after a load. Time is passed in
 * as a fixed UTC clock or date. Whether an event suits the player also depends on the sign-in
 * document in MyInfo, which is shared state and is reset after each event test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/static_data/test_store.h"
#include "player/db/document_fields.h"
#include "player/my_info/my_info.h"

namespace {

using namespace QARVO::StaticData;
using platform::DateTime;
using platform::DateTimeKind;

DateTime Utc(int year, int month, int day) { return DateTime(year, month, day, DateTimeKind::Utc); }

ServerTime ClockAt(DateTime utc) {
    ServerTime clock;
    clock.SetServerTime(utc, platform::TimeSpan::Zero);
    return clock;
}

// The two seasons overlap from 1 to 30 June 2026, and the second has no end. The levels of season
// 1 are filed as 3, 1, 2, so the results cannot lean on row order.
class SeasonPass : public testing::Test {
protected:
    void SetUp() override {
        TestStore::AddRows(Store().SeasonPassInfo, R"([
            {"Id": 1, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-06-30T23:59:59"}},
            {"Id": 2, "Period": {"Start": "2026-06-01T00:00:00", "End": ""}}])");
        TestStore::AddRows(Store().SeasonPassRewardInfo, R"([
            {"SeasonId": 1, "Level": 3, "PassPoint": 450}, {"SeasonId": 1, "Level": 1, "PassPoint": 100},
            {"SeasonId": 1, "Level": 2, "PassPoint": 250}, {"SeasonId": 2, "Level": 1, "PassPoint": 80}])");
        // Has to come after both tables are filled, because it works on the rows present when it
        // runs.
        Store().PostInit();
    }
    StaticInfo& Store() { return store_.Store(); }
    TestStore store_;
};

// On 15 June both windows hold the clock and the earlier row wins. By 2030 only the open-ended
// season is left, and before the first start the result is null.
TEST_F(SeasonPass, CurrentSeasonIsTheFirstWhoseWindowHoldsTheClock) {
    EXPECT_EQ(SeasonPassInfo::GetCurrentSeasonPass(ClockAt(Utc(2026, 3, 1)))->Id, 1);
    EXPECT_EQ(SeasonPassInfo::GetCurrentSeasonPass(ClockAt(Utc(2026, 6, 15)))->Id, 1);
    EXPECT_EQ(SeasonPassInfo::GetCurrentSeasonPass(ClockAt(Utc(2030, 1, 1)))->Id, 2);
    EXPECT_EQ(SeasonPassInfo::GetCurrentSeasonPass(ClockAt(Utc(2025, 12, 31))), nullptr);
}

// Level and total points go in; span is the size of that level and inLevel the points already
// earned within it.
struct TargetCase {
    int32_t level;
    int32_t total;
    int32_t span;
    int32_t inLevel;
};

class SeasonTarget : public SeasonPass, public testing::WithParamInterface<TargetCase> {};

TEST_P(SeasonTarget, SpansTheLevelFromTheOneBelow) {
    const SeasonPassInfo& season = *Store().SeasonPassInfo->Item(1, false);
    // Starts at a value no case expects, so a result left unwritten shows up as a failure.
    int32_t inLevel = -1;
    EXPECT_EQ(season.GetTargetPassPoint(GetParam().level, GetParam().total, inLevel), GetParam().span);
    EXPECT_EQ(inLevel, GetParam().inLevel);
}

// Pass points are cumulative, so a level spans the difference to the one below. Level 3 spans 450
// - 250 = 200, and a total of 300 is 50 into it. Level 1 has nothing below and spans its full 100.
// A total of 250 at level 2 gives 150 of 150, a full level and not the start of the next.
INSTANTIATE_TEST_SUITE_P(Levels, SeasonTarget,
                         testing::Values(TargetCase{1, 40, 100, 40}, TargetCase{3, 300, 200, 50}, TargetCase{2, 250, 150, 150}));

TEST_F(SeasonPass, LevelsAreGatheredPerSeason) {
    const SeasonPassInfo& season = *Store().SeasonPassInfo->Item(1, false);
    EXPECT_EQ(season.GetMaxLevel(), 3);
    EXPECT_EQ(season.GetPassPoint(2), 250);
    // A level with no row gives 0 points and no error.
    EXPECT_EQ(season.GetPassPoint(9), 0);
    EXPECT_EQ(Store().SeasonPassInfo->Item(2, false)->SeasonPassReward().Size(), 1u);
}

// The player's sign-in document, made `createdDaysAgo` days before the clock's time and last used now.
std::shared_ptr<QARVO::Model::DB::Auth> SignIn(DateTime now, int createdDaysAgo) {
    auto auth = std::make_shared<QARVO::Model::DB::Auth>();
    auth->Created = QARVO::Model::DB::document_detail::FromDateTime(now.AddDays(-createdDaysAgo));
    auth->LatestLogon = QARVO::Model::DB::document_detail::FromDateTime(now);
    return auth;
}

class EventWindows : public testing::Test {
protected:
    void SetUp() override {
        // Event_Both carries both audience flags and a shortcut entry whose info is null.
        // Event_Linked has no window of its own, only a shortcut to Event_All.
        TestStore::AddRows(Store().EventInfo, R"([
            {"Id": "Event_All", "Period": {"Start": "2026-03-01T00:00:00", "End": "2026-03-31T00:00:00"}},
            {"Id": "Event_New", "Newbie": true, "Period": {"Start": "2026-03-01T00:00:00", "End": ""}},
            {"Id": "Event_Old", "NotNewbie": true, "Period": {"Start": "2026-03-01T00:00:00", "End": ""}},
            {"Id": "Event_Both", "Newbie": true, "NotNewbie": true, "Period": {"Start": "2026-03-01T00:00:00", "End": ""},
             "Shortcuts": [{"EventId": "Event_All", "ShortcutInfo": null}]},
            {"Id": "Event_Linked", "Shortcuts": [{"EventId": "Event_All", "ShortcutInfo": {"Type": "Map", "Param": ""}}]}])");
        Store().PostInit();
    }
    // The sign-in is held outside the fixture, so it would otherwise still be there for the next
    // test.
    void TearDown() override { MyInfo::Auth().reset(); }

    const EventInfo& Event(const std::string& id) { return *Store().EventInfo->Item(id, false); }
    StaticInfo& Store() { return store_.Store(); }
    TestStore store_;
};

struct AudienceCase {
    const char* event;
    bool newcomer;
    bool enabled;
};

class EventAudience : public EventWindows, public testing::WithParamInterface<AudienceCase> {};

TEST_P(EventAudience, ShowsEachEventToItsAudience) {
    const DateTime now = Utc(2026, 3, 10);
    // Accounts of 2 and 30 days fall on either side of the newcomer limit.
    MyInfo::Auth() = SignIn(now, GetParam().newcomer ? 2 : 30);
    EXPECT_EQ(Event(GetParam().event).IsEnable(ClockAt(now)), GetParam().enabled);
}

// The event with both flags behaves like the newcomer one: the Newbie flag decides and NotNewbie
// does not open it to older accounts.
INSTANTIATE_TEST_SUITE_P(Players, EventAudience,
                         testing::Values(AudienceCase{"Event_All", true, true}, AudienceCase{"Event_All", false, true},
                                         AudienceCase{"Event_New", true, true}, AudienceCase{"Event_New", false, false},
                                         AudienceCase{"Event_Old", true, false}, AudienceCase{"Event_Old", false, true},
                                         AudienceCase{"Event_Both", true, true}, AudienceCase{"Event_Both", false, false}));

// 2 April is past the end of Event_All on 31 March, and 27 February is before Event_New starts on
// 1 March.
TEST_F(EventWindows, NoEventOutsideItsWindow) {
    MyInfo::Auth() = SignIn(Utc(2026, 4, 2), 2);
    EXPECT_FALSE(Event("Event_All").IsEnable(ClockAt(Utc(2026, 4, 2))));
    EXPECT_FALSE(Event("Event_New").IsEnable(ClockAt(Utc(2026, 2, 27))));
}

// The start itself belongs to the window, yet the lock also still holds at that exact moment. Code
// that needs an event to be usable has to ask both.
TEST_F(EventWindows, AtItsStartAnEventIsBothRunningAndLocked) {
    const ServerTime start = ClockAt(Utc(2026, 3, 1));
    EXPECT_TRUE(Event("Event_All").InPeriod(start.Utc));
    EXPECT_TRUE(Event("Event_All").IsLocked(start));
    EXPECT_FALSE(Event("Event_All").IsLocked(ClockAt(Utc(2026, 3, 2))));
}

// The flag says which answer is wanted. With false, the event is returned on 1 May, when its
// window is over, and not on 5 March, when it is running.
TEST_F(EventWindows, FindsAnEventByWhetherItsWindowHoldsTheTime) {
    EXPECT_EQ(EventInfo::GetEventInfo("Event_All", false, Utc(2026, 5, 1)), &Event("Event_All"));
    EXPECT_EQ(EventInfo::GetEventInfo("Event_All", false, Utc(2026, 3, 5)), nullptr);
    // The window does hold this date, so the null comes from the lower-case id: ids are matched
    // with their case.
    EXPECT_EQ(EventInfo::GetEventInfo("event_all", true, Utc(2026, 3, 5)), nullptr);
    EXPECT_EQ(EventInfo::GetNewbieEventInfo("Event_New"), &Event("Event_New"));
}

TEST_F(EventWindows, ShortcutsAndKeys) {
    // An entry whose ShortcutInfo is null does not count as a shortcut, though the list is not
    // empty.
    EXPECT_FALSE(Event("Event_Both").HaveShortcut());
    EXPECT_TRUE(Event("Event_Linked").HaveShortcut());
    // A shortcut takes its window from the event it names, here the 1 March start of Event_All.
    EXPECT_EQ(Event("Event_Linked").Shortcuts.front().Period()->Start, Utc(2026, 3, 1));
    EXPECT_EQ(Event("Event_All").GetProgressKey(), "Event__Event_All");
    EXPECT_EQ(Event("Event_All").FullName(), "Data_Event_Event_All_FullName");
}

TEST_F(EventWindows, AnOpenEndNeverCloses) {
    // The empty End text in the row is read as the OpenEnd value.
    EXPECT_EQ(Event("Event_New").Period.End, Period::OpenEnd);
}

}  // namespace
