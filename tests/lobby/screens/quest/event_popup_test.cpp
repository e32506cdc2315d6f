#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/static_data/event_info.h"
#include "lobby/screens/event/attendance_event_view.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/event/stack_point_event_popup.h"
#include "platform/anim/animator.h"
#include "player/db/attendance.h"
#include "quest_screens_fixture.h"

namespace {

using QARVO::Lobby::Event::EventPopup;

class EventPopupTest : public QuestScreensFixture {
protected:
    EventPopupTest() { EventPopup::EVENT_REWARDING = false; }
    ~EventPopupTest() override { EventPopup::EVENT_REWARDING = false; }

    EventPopup* Open(const std::string& id, bool playAni) {
        EventPopup::Show(id, playAni, [this] { requests_.push_back("Closed"); });
        EXPECT_NE(WaitForPopup<EventPopup>(), nullptr);
        auto* popup = dynamic_cast<EventPopup*>(UI::BasePopup::LastPopup());
        if (popup) {
            EXPECT_TRUE(WaitUntil([popup] { return popup->SelectedView() != nullptr; }, "the event popup's first tab"));
        }
        return popup;
    }
    static void SetDay(const std::string& board, int8_t day) {
        auto record = std::make_shared<QARVO::Model::DB::Attendance>();
        record->Id = board;
        record->NormalDay = day;
        MyInfo::Attendances().Set(board, record);
    }
    static std::vector<std::string> TabIds(const EventPopup& popup) {
        std::vector<std::string> ids;
        for (const EventViewTab* tab : popup.TabButtons()) ids.push_back(tab->EventId());
        return ids;
    }
    // Per day cell of the shown board: "r" received, "t" today, "B" or "E" the animator's state.
    static std::string Days(const EventPopup& popup, int count) {
        std::string marks;
        for (int day = 1; day <= count; ++day) {
            platform::SceneObject* cell = platform::FindNode(popup.SelectedView()->Owner(), "Board/Day" + std::to_string(day));
            const bool received = platform::FindNode(*cell, "Reward/Layout/Received")->ActiveSelf();
            const bool today = platform::FindNode(*cell, "Today")->ActiveSelf();
            const std::string& state = cell->GetComponent<platform::Animator>()->CurrentStateName();
            marks += std::string(received ? "r" : "-") + (today ? "t" : "") + (state == "Begin" ? "B" : "") + " ";
        }
        return marks;
    }
    // Golden screens list only events the shipped texts name.
    static void HideEvent(const std::string& id) { const_cast<QARVO::StaticData::EventInfo*>((*StaticInfo::Instance().EventInfo)[id])->ShowUI = false; }
    static bool IsOpen() { return dynamic_cast<EventPopup*>(UI::BasePopup::LastPopup()) != nullptr; }
};

// Running and upcoming events with ShowUI are listed by display order (table order among equals),
// whatever the newcomer condition; an empty id shows the first.
TEST_F(EventPopupTest, ListsRunningAndUpcomingEventsByDisplayOrder) {
    EventPopup* popup = Open("", false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TabIds(*popup), (std::vector<std::string>{"Event_Month", "Event_Attendance_Week", "Event_Attendance_Newbie", "Event_Festival"}));
    EXPECT_EQ(popup->SelectedEventId(), "Event_Month");
    EXPECT_EQ(popup->SelectedView()->EventId(), "Event_Month");
}

// A finger on a tab, found by the tab's own node path as any widget is, shows that tab's event,
// from the last tab back to the first, the one the popup opened on.
TEST_F(EventPopupTest, ATapOnATabShowsItsEvent) {
    EventPopup* popup = Open("", false);
    ASSERT_NE(popup, nullptr);
    const std::vector<EventViewTab*> tabs = popup->TabButtons();
    ASSERT_EQ(tabs.size(), 4u);
    for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab) {
        const std::string id = (*tab)->EventId();
        ASSERT_TRUE(driver_->ClickNode(platform::NodePath((*tab)->Owner()) + "/Button")) << id;
        ASSERT_TRUE(WaitUntil([popup, &id] { return popup->SelectedView() && popup->SelectedView()->EventId() == id; }, "the tapped tab's event"))
            << id;
        EXPECT_EQ(popup->SelectedEventId(), id);
    }
}

// A stack-point event is listed first by its order, but the popup opens on the next event: its tab
// opens the event's board over the popup, which keeps showing the view it showed.
TEST_F(EventPopupTest, AStackPointTabOpensItsBoardOverThePopup) {
    TestStore::AddRows(StaticInfo::Instance().EventInfo, R"([
        {"Id": "9", "Type": "StackPoint", "DisplayOreder": 0, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-12-31T00:00:00"},
         "BaseProgressKey": "Kill_Monster", "ShowUI": true, "Shortcuts": []}])");
    EventPopup* popup = Open("", false);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(TabIds(*popup).empty());
    EXPECT_EQ(TabIds(*popup).front(), "9");
    EXPECT_EQ(popup->SelectedEventId(), "Event_Month");
    popup->OnClick_ViewTab("9");
    auto* board = WaitForPopup<QARVO::Lobby::Event::StackPointEventPopup>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->EventInfo(), nullptr);
    EXPECT_EQ(board->EventInfo()->Key(), "9");
    EXPECT_EQ(popup->SelectedEventId(), "Event_Month");
    EXPECT_EQ(popup->SelectedView()->EventId(), "Event_Month");
    EXPECT_EQ(popup->CachedView("9"), nullptr);
}

// Day 3 of a seven-day board: days 1 to 3 received, 3 is today. With the opening presentation the
// day plays its reveal and the popup refuses to close until the claim 0.7 s later.
TEST_F(EventPopupTest, AnAttendanceBoardClaimsTheDayAfterItsDelay) {
    struct Case {
        std::string board;
        std::string claim;
    };
    const std::vector<Case> withoutPresentation = {{"Event_Attendance_Week", "Attend Event_Attendance_Week +LogIn"}, {"Event_Month", "Attend Event_Month"}};
    SetDay("Event_Attendance_Week", 3);
    SetDay("Event_Month", 1);
    {
        EventPopup* popup = Open("Event_Attendance_Week", true);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Days(*popup, 4), "r r rtB - ");
        popup->Close();
        driver_->AdvanceFrames(2);
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(TakeRequests().empty());
        driver_->AdvanceSeconds(0.8);
        EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Attend Event_Attendance_Week +LogIn"}));
        popup->Close();
        driver_->AdvanceFrames(3);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Closed"}));
    }
    for (const Case& c : withoutPresentation) {
        EventPopup* popup = Open(c.board, false);
        ASSERT_NE(popup, nullptr);
        if (c.board == "Event_Attendance_Week") {
            EXPECT_EQ(Days(*popup, 4), "r r rt - ");
        }
        EXPECT_FALSE(EventPopup::EVENT_REWARDING);
        driver_->AdvanceSeconds(0.8);
        EXPECT_EQ(TakeRequests(), (std::vector<std::string>{c.claim})) << c.board;
        popup->Close();
        driver_->AdvanceFrames(3);
        EXPECT_FALSE(IsOpen());
        TakeRequests();
    }
}

// A popup torn down inside its board's 0.7 s takes the pending claim with it; the next event popup
// closes as usual.
TEST_F(EventPopupTest, ABoardGoneBeforeItsClaimDoesNotHoldLaterPopups) {
    SetDay("Event_Attendance_Week", 3);
    EventPopup* popup = Open("Event_Attendance_Week", true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(EventPopup::EVENT_REWARDING);
    platform::Destroy(popup->Owner());
    driver_->AdvanceFrames(3);
    EXPECT_FALSE(EventPopup::EVENT_REWARDING);
    driver_->AdvanceSeconds(1);
    EXPECT_TRUE(TakeRequests().empty());

    EventPopup* next = Open("Event_Month", false);
    ASSERT_NE(next, nullptr);
    next->Close();
    driver_->AdvanceFrames(3);
    EXPECT_FALSE(IsOpen());
}

// An event popup refused because another popup is being made hands its close back on a later frame,
// so whoever waits for it (the lobby's attendance round) decides again instead of waiting for good.
TEST_F(EventPopupTest, AnOpeningRefusedWhileAnotherPopupIsMadeStillReportsItsClose) {
    UI::BasePopup::CreatingPopup = true;
    EventPopup::Show("Event_Month", false, [this] { requests_.push_back("Closed"); });
    EXPECT_TRUE(TakeRequests().empty()) << "the close is reported on a later frame, not inside the call";
    UI::BasePopup::CreatingPopup = false;
    ASSERT_TRUE(WaitUntil([this] { return !requests_.empty(); }, "the refused popup's close"));
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Closed"}));
    EXPECT_FALSE(IsOpen());
}

// The shown tab's click changes nothing; coming back to a tab shows the view made the first time.
TEST_F(EventPopupTest, TabsSwitchBetweenCachedViews) {
    SetDay("Event_Attendance_Week", 3);
    EventPopup* popup = Open("Event_Attendance_Week", false);
    ASSERT_NE(popup, nullptr);
    QARVO::Lobby::Event::AbstractEventView* week = popup->SelectedView();
    popup->OnClick_ViewTab("Event_Attendance_Week");
    driver_->AdvanceFrames(2);
    EXPECT_EQ(popup->SelectedView(), week);
    popup->OnClick_ViewTab("Event_Month");
    ASSERT_TRUE(WaitUntil([popup, week] { return popup->SelectedView() != week; }, "the event popup's other tab"));
    EXPECT_FALSE(week->IsShow());
    popup->OnClick_ViewTab("Event_Attendance_Week");
    ASSERT_TRUE(WaitUntil([popup, week] { return popup->SelectedView() == week; }, "the event popup's week tab again"));
    EXPECT_TRUE(week->IsShow());
    EXPECT_EQ(popup->CachedView("Event_Attendance_Week"), week);
}

// A board that finishes loading after another tab was pressed stays hidden under the board pressed last.
TEST_F(EventPopupTest, ABoardLoadedAfterALaterTabPressStaysHidden) {
    SetDay("Event_Attendance_Week", 3);
    EventPopup* popup = Open("Event_Attendance_Week", false);
    ASSERT_NE(popup, nullptr);
    QARVO::Lobby::Event::AbstractEventView* week = popup->SelectedView();
    popup->OnClick_ViewTab("Event_Month");
    popup->OnClick_ViewTab("Event_Attendance_Week");
    ASSERT_TRUE(WaitUntil([popup] { return popup->CachedView("Event_Month") != nullptr; }, "the month board's load"));
    driver_->AdvanceFrames(2);
    EXPECT_EQ(popup->SelectedEventId(), "Event_Attendance_Week");
    EXPECT_EQ(popup->SelectedView(), week);
    EXPECT_TRUE(week->IsShow());
    EXPECT_FALSE(popup->CachedView("Event_Month")->IsShow());
}

TEST_F(EventPopupTest, GoldenAttendanceBoard) {
    HideEvent("Event_Month");
    HideEvent("Event_Festival");
    SetDay("Event_Attendance_Week", 3);
    MakeBackdrop();
    ASSERT_NE(Open("Event_Attendance_Week", false), nullptr);
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("event_popup_attendance");
}

}  // namespace
