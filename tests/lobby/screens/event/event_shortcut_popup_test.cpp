#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_screens_fixture.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "platform/core/log.h"
#include "platform/ui/ui_node.h"

namespace {

using QARVO::Lobby::Event::EventShortcutButtonCtrl;
using QARVO::Lobby::Event::EventShortcutPopup;

class EventShortcutPopupTest : public EventScreensFixture {
protected:
    EventShortcutPopup* Open(const std::string& eventId) {
        EventShortcutPopup::Show(Event(eventId));
        return WaitForPopup<EventShortcutPopup>();
    }
};

// One button per shortcut with a target, in list order (the same target twice gives two); a
// shortcut naming no event hides its countdown, the others count to one second past that event's
// end. A click opens the target.
TEST_F(EventShortcutPopupTest, ListsTheShortcutsWithTargets) {
    EventShortcutPopup* popup = Open("Event_Ways");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(EventShortcutPopup::Instance, popup);
    const std::vector<EventShortcutButtonCtrl*> buttons = popup->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    const std::vector<std::string> events = {"Event_Ways", "Event_Gone", "Event_Ways"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->ShortCut().EventId, events[i]) << i;
        EXPECT_EQ(Shown(buttons[i]->Owner(), "Timer"), events[i] != "Event_Gone") << i;
    }
    const auto* timer = FindIn<UI::RemainTimer>(buttons[0]->Owner(), "Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->TargetTime(), Event("Event_Ways").Period.End.AddSeconds(1));

    buttons[1]->OnClick_Shortcut();
    driver_->AdvanceFrames(3);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Patrol"}));
}

// A finger on the second button, found by the button's own node path as any widget is, opens that
// button's target and not the first one's.
TEST_F(EventShortcutPopupTest, ATapByPathOnTheSecondButtonOpensItsTarget) {
    EventShortcutPopup* popup = Open("Event_Ways");
    ASSERT_NE(popup, nullptr);
    driver_->AdvanceSeconds(0.5);
    const std::vector<EventShortcutButtonCtrl*> buttons = popup->Buttons();
    ASSERT_GE(buttons.size(), 2u);
    const std::string second = platform::NodePath(buttons[1]->Owner());
    EXPECT_NE(platform::NodePath(buttons[0]->Owner()), second);
    ASSERT_TRUE(driver_->ClickNode(second + "/Button"));
    driver_->AdvanceFrames(3);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Patrol"}));
}

TEST_F(EventShortcutPopupTest, AnEventWithoutTargetsClosesThePopupAtOnce) {
    EventShortcutPopup::Show(Event("Event_NoWay"));
    ASSERT_TRUE(WaitUntil([] { return !UI::BasePopup::CreatingPopup && EventShortcutPopup::Instance == nullptr; },
                          "the shortcut popup's creation to end with no popup"));
    driver_->AdvanceFrames(3);
    EXPECT_EQ(EventShortcutPopup::Instance, nullptr);
    EXPECT_EQ(dynamic_cast<EventShortcutPopup*>(UI::BasePopup::LastPopup()), nullptr);
    EXPECT_TRUE(TakeRequests().empty());
}

// An event the design tables lack (one the player's list still names, say) closes the popup; the missing row is
// reported once, naming its table and key, however often it is asked for, and the lobby goes on.
TEST_F(EventShortcutPopupTest, AnEventTheTablesLackClosesThePopupAndIsReportedOnce) {
    platform::ScopedLogCapture log;
    QARVO::StaticData::EventInfo planted;
    planted.Id = "Event_Planted";
    for (int shown = 0; shown < 2; ++shown) {
        EventShortcutPopup::Show(planted);
        ASSERT_TRUE(WaitUntil([] { return !UI::BasePopup::CreatingPopup && EventShortcutPopup::Instance == nullptr; },
                              "the shortcut popup of a missing event to close"));
    }
    size_t reports = 0;
    for (const auto& entry : log.Entries()) reports += entry.message == "EventInfo, record Event_Planted: no such record" ? 1 : 0;
    EXPECT_EQ(reports, 1u);
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());

    ASSERT_NE(Open("Event_Ways"), nullptr);
    EXPECT_EQ(EventShortcutPopup::Instance->Buttons().size(), 3u);
}

TEST_F(EventShortcutPopupTest, GoldenShortcutList) {
    MakeBackdrop();
    ASSERT_NE(Open("Event_Ways"), nullptr);
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("event_shortcut_popup");
}

}  // namespace
