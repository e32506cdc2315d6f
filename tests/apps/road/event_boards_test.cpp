#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "lobby/screens/event/achievement_event_views.h"
#include "lobby/screens/event/attendance_event_view.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/event/event_view_tab.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_node.h"
#include "road_fixture.h"
#include "road_screens.h"

namespace road_test {
namespace {

using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::TutorialManager;
using QARVO::Lobby::Event::AbstractEventView;
using QARVO::Lobby::Event::AchievementStackEventView;
using QARVO::Lobby::Event::Attendance21EventView;
using QARVO::Lobby::Event::EventPopup;

constexpr const char* kMonthBoard = "Event_Attendance_Month";
constexpr const char* kStackEvent = "AchievementStack_1";

template <class View>
bool Shows(const EventPopup& popup, const std::string& eventId) {
    const AbstractEventView* view = popup.SelectedView();
    return view && view->EventId() == eventId && dynamic_cast<const View*>(view) && view->Owner().ActiveInHierarchy();
}

// A new account finds the month-long attendance board and the stacked achievement event in the lobby's
// events, each drawn by its own board, and is checked in on the month board from its first day. No lobby
// tutorial starts while the board is on top.
TEST_F(RoadFixture, ANewAccountReachesTheMonthBoardAndTheStackedEvent) {
    Start();
    ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180))) << "the lobby was not entered";
    std::vector<std::string> checkedIn;
    for (const platform::Document& attendance : Stored("Attendance")) checkedIn.push_back(attendance.Id());
    EXPECT_NE(std::find(checkedIn.begin(), checkedIn.end(), kMonthBoard), checkedIn.end()) << "no check-in on the month board";

    EXPECT_TRUE(TutorialManager::CanStartTutorialInLobby()) << "the settled lobby holds its tutorials back";
    LobbyMain::Instance()->OnClick_Event();
    ASSERT_TRUE(RunUntilSoon([] { return Events() && !Events()->TabButtons().empty(); })) << "no event popup with tabs";
    EventPopup* popup = Events();
    EXPECT_FALSE(TutorialManager::CanStartTutorialInLobby()) << "a lobby tutorial may start over the event board";
    std::vector<std::string> tabs;
    for (const auto* tab : popup->TabButtons()) tabs.push_back(tab->EventId());
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), kMonthBoard), tabs.end());
    ASSERT_NE(std::find(tabs.begin(), tabs.end(), kStackEvent), tabs.end());

    // A finger on the tab's button; false when there is no such tab or the tap missed it.
    const auto tapTab = [this, popup](const std::string& eventId) {
        for (const EventViewTab* tab : popup->TabButtons()) {
            const platform::SceneObject* button = tab->EventId() == eventId ? platform::FindNode(tab->Owner(), "Button") : nullptr;
            if (button) return Tap(*button);
        }
        return false;
    };
    ASSERT_TRUE(tapTab(kMonthBoard)) << LogText();
    EXPECT_TRUE(RunUntilSoon([popup] { return Shows<Attendance21EventView>(*popup, kMonthBoard); })) << "the 21-day board did not show";
    ASSERT_TRUE(tapTab(kStackEvent)) << LogText();
    EXPECT_TRUE(RunUntilSoon([popup] { return Shows<AchievementStackEventView>(*popup, kStackEvent); })) << "the stacked event did not show";
}

}  // namespace
}  // namespace road_test
