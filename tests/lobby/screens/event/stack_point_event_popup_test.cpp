#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_screens_fixture.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "lobby/screens/event/stack_point_event_popup.h"
#include "platform/ui/slider.h"
#include "ui/widgets/gray_extension.h"
#include "ui/widgets/qv_button.h"

namespace {

using QARVO::Lobby::Event::StackPointData;
using QARVO::Lobby::Event::StackPointElement;
using QARVO::Lobby::Event::StackPointEventPopup;

class StackPointEventPopupTest : public EventScreensFixture {
protected:
    StackPointEventPopup* Open(const std::string& eventId) {
        StackPointEventPopup::Show(Event(eventId));
        StackPointEventPopup* popup = WaitForPopup<StackPointEventPopup>();
        driver_->AdvanceFrames(2);
        return popup;
    }
    static StackPointElement* Cell(StackPointEventPopup& popup, int index) {
        return FindIn<StackPointElement>(popup.Owner(), "Panel/List/Viewport/Content/StackPointElement_" + std::to_string(index));
    }
    // The points of event 7 (its counter "Event_" + base key + "_" + id) and the required points of
    // its highest step taken (the rewarded value of its receipt counter).
    static void SetSteps(uint64_t points, uint64_t takenUpTo) {
        SetProgress("Event_Stack_7", points);
        SetProgress("StackPoint_7", 0, takenUpTo);
    }
    static std::string Bar(const StackPointElement& cell) {
        const auto* slider = FindIn<platform::Slider>(cell.Owner(), "Bar");
        return std::to_string(static_cast<int>(slider->MinValue())) + ".." + std::to_string(static_cast<int>(slider->MaxValue())) + " at " +
               std::to_string(static_cast<int>(slider->Value()));
    }
};

// Steps of event 7 in step order, each bar starting where the step before ends; the receipt
// counter's rewarded value marks the steps taken.
TEST_F(StackPointEventPopupTest, StepsFollowTheEventsCounter) {
    SetSteps(40, 30);
    const std::vector<StackPointData> steps = StackPointEventPopup::StepsOf(Event("7"));
    ASSERT_EQ(steps.size(), 3u);
    const std::vector<int32_t> starts = {0, 30, 50}, needs = {30, 50, 80};
    const std::vector<bool> taken = {true, false, false};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].MinPoint, starts[i]) << i;
        EXPECT_EQ(steps[i].EventInfo->NeedPoint, needs[i]) << i;
        EXPECT_EQ(steps[i].CurPoint, 40) << i;
        EXPECT_EQ(steps[i].IsRewarded, taken[i]) << i;
    }
    EXPECT_TRUE(StackPointEventPopup::StepsOf(Event("8")).empty());
    EXPECT_TRUE(StackPointEventPopup::StepsOf(Event("Event_Ways")).empty());
}

// 40 points of 50 from 30: the bar runs 30..50 at 40, the not-reached look shows, and the
// rewards stay in colour without received marks; the reached first step shows as taken.
TEST_F(StackPointEventPopupTest, AStepCellShowsItsBarLookAndRewards) {
    SetSteps(40, 30);
    StackPointEventPopup* popup = Open("7");
    ASSERT_NE(popup, nullptr);
    StackPointElement* second = Cell(*popup, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Bar(*second), "30..50 at 40");
    EXPECT_FALSE(Shown(second->Owner(), "Reached"));
    EXPECT_TRUE(Shown(second->Owner(), "Open"));
    EXPECT_EQ(FindIn<QvText>(second->Owner(), "Open/Text")->GetText(), "50");
    ASSERT_EQ(second->RewardElements().size(), 2u);
    for (const auto& element : second->RewardElements()) {
        EXPECT_FALSE(Shown(element->Owner(), "Layout/Received"));
        EXPECT_EQ(FindIn<QvText>(element->Owner(), "Layout/Count")->GetColor(), platform::Color::White());
    }
    StackPointElement* first = Cell(*popup, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->Owner(), "Reached"));
    ASSERT_EQ(first->RewardElements().size(), 1u);
    EXPECT_TRUE(Shown(first->RewardElements()[0]->Owner(), "Layout/Received"));
    EXPECT_EQ(FindIn<QvText>(first->RewardElements()[0]->Owner(), "Layout/Count")->GetColor(), UI::GrayExtension::TextGray);
}

// A reward granted elsewhere redraws the steps from the counter.
TEST_F(StackPointEventPopupTest, ARewardEventRedrawsTheSteps) {
    SetSteps(60, 30);
    StackPointEventPopup* popup = Open("7");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ListDatas()[1].IsRewarded);
    SetSteps(60, 50);
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRewardEvent);
    driver_->AdvanceFrames(2);
    EXPECT_TRUE(popup->ListDatas()[1].IsRewarded);
    ASSERT_NE(Cell(*popup, 1), nullptr);
    EXPECT_TRUE(Shown(Cell(*popup, 1)->RewardElements()[0]->Owner(), "Layout/Received"));
}

// The claim button is live exactly while a reached step is not taken, and asks for the rewards of
// the event's steps then; the steps are read again on every reward event.
TEST_F(StackPointEventPopupTest, TheClaimButtonFollowsTheStepsToTake) {
    struct Case {
        const char* name;
        uint64_t points;
        uint64_t takenUpTo;
        bool claimable;
    };
    const std::vector<Case> cases = {
        {"no step reached", 20, 0, false},
        {"the first step reached", 40, 0, true},
        {"the reached step taken", 40, 30, false},
        {"a later step reached", 80, 30, true},
        {"every step taken", 95, 80, false},
    };
    SetSteps(0, 0);
    StackPointEventPopup* popup = Open("7");
    ASSERT_NE(popup, nullptr);
    const auto* button = FindIn<UI::QvButton>(popup->Owner(), "Panel/ReceiveAll");
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SetSteps(c.points, c.takenUpTo);
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRewardEvent);
        driver_->AdvanceFrames(2);
        EXPECT_EQ(button->Enabled(), c.claimable) << c.name;
        TakeRequests();
        popup->OnClick_ReceiveAll();
        EXPECT_EQ(TakeRequests(), c.claimable ? std::vector<std::string>{"Receive 7"} : std::vector<std::string>{}) << c.name;
    }
}

// Event 8 has no shortcut target: the button is hidden and disabled.
TEST_F(StackPointEventPopupTest, TheShortcutButtonFollowsTheEventsShortcuts) {
    StackPointEventPopup* popup = Open("8");
    ASSERT_NE(popup, nullptr);
    const auto* button = FindIn<UI::QvButton>(popup->Owner(), "Panel/Shortcut");
    EXPECT_FALSE(button->Owner().ActiveSelf());
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(popup->GetNumberOfCells(*FindIn<platform::VirtualList>(popup->Owner(), "Panel/List")), 0);
    EXPECT_EQ(popup->JumpTo(), nullptr);
}

// Event 7 ends three seconds after kNow: its popup closes then. Its shortcut opens the list.
TEST_F(StackPointEventPopupTest, ThePopupClosesWhenTheEventEnds) {
    StackPointEventPopup* popup = Open("7");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(FindIn<UI::QvButton>(popup->Owner(), "Panel/Shortcut")->Owner().ActiveSelf());
    popup->OnClick_Shortcut();
    EXPECT_NE(WaitForPopup<QARVO::Lobby::Event::EventShortcutPopup>(), nullptr);
    QARVO::Lobby::Event::EventShortcutPopup::Instance->Close();
    driver_->AdvanceFrames(3);
    GameManager::Instance().SetServerUtcTime(kNow.AddSeconds(5), 0);
    driver_->AdvanceSeconds(2);
    EXPECT_EQ(StackPointEventPopup::Instance, nullptr);
    EXPECT_EQ(dynamic_cast<StackPointEventPopup*>(UI::BasePopup::LastPopup()), nullptr);
}

TEST_F(StackPointEventPopupTest, GoldenStackPointSteps) {
    SetSteps(40, 30);
    MakeBackdrop();
    StackPointEventPopup* popup = Open("7");
    ASSERT_NE(popup, nullptr);
    // The shipped texts name no stack-point event; these stand in for the event's own.
    FindIn<QvText>(popup->Owner(), "Panel/Header/Title")->SetText("Starlight Climb");
    FindIn<QvText>(popup->Owner(), "Panel/Detail/Desc")->SetText("Earn stars in battle and climb the steps.");
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("stack_point_event_popup");
}

}  // namespace
