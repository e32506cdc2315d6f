/*
 * Drives the achievement views of the event popup: the festival's points track with its list, and
 * the one-cell view of the stacked event. The tests play the service themselves: they write
 * progress counters, announce a claim through the event dispatcher, then read the outcome from
 * scene nodes and from the requests the fixture records. Counters have to be written before the
 * message goes out, because the open view reads them when it arrives. Taking the recorded requests
 * also empties them, so each comparison covers only what happened since the one before.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/static_data/event_info.h"
#include "lobby/screens/event/achievement_event_views.h"
#include "lobby/screens/event/event_popup.h"
#include "player/db/auth.h"
#include "player/db/document_fields.h"
#include "quest_screens_fixture.h"

namespace {

using QARVO::Lobby::Event::AchievementEventView;
using QARVO::Lobby::Event::AchievementStackEventView;
using QARVO::Lobby::Event::EventPopup;

// The counter behind the milestone track and the points text. Its rewarded part tells how far the
// track has been claimed: 120 points with 100 rewarded leaves the first milestone claimed and the
// other two locked.
constexpr const char* kPoints = "Event_Festival_Event_Festival";

// The player joined the day before kNow, so the newcomers' event runs.
class AchievementEventTest : public QuestScreensFixture {
protected:
    // Runs before the test body, so the join date is already known when a popup lists its events.
    // Created holds the document form of a time, hence the conversion.
    AchievementEventTest() {
        auto auth = std::make_shared<QARVO::Model::DB::Auth>();
        auth->Created = QARVO::Model::DB::document_detail::FromDateTime(kNow.AddDays(-1));
        MyInfo::SetAuth(auth);
    }

    // The popup appears first and its tab's view some frames later, so the two are waited for
    // separately. The checks are EXPECTs because a gtest ASSERT cannot return from a function with
    // a value. The result is null when the popup is not there or its view is of another type, so
    // callers assert on it before use.
    AchievementEventView* Open() {
        EventPopup::Show("Event_Festival", false, {});
        EXPECT_NE(WaitForPopup<EventPopup>(), nullptr);
        auto* popup = dynamic_cast<EventPopup*>(UI::BasePopup::LastPopup());
        if (!popup) return nullptr;
        EXPECT_TRUE(WaitUntil([popup] { return popup->SelectedView() != nullptr; }, "the event popup's first tab"));
        driver_->AdvanceSeconds(1);
        return dynamic_cast<AchievementEventView*>(popup->SelectedView());
    }
    // "open" (reached, pulsing, tap and dot shown), "lock" or "recv" (claimed) for each milestone.
    static std::string Milestones(const AchievementEventView& view) {
        std::string looks;
        // Each look ends with a space, the last one too, so the expected strings carry a trailing
        // space.
        for (int i = 1; i <= 3; ++i) {
            platform::SceneObject* mile = platform::FindNode(view.Owner(), "Track/Mile" + std::to_string(i));
            const bool locked = platform::FindNode(*mile, "Lock")->ActiveSelf();
            const bool tap = platform::FindNode(*mile, "Tap")->ActiveSelf();
            const bool dot = platform::FindNode(*mile, "Badge/Dot")->ActiveSelf();
            const bool pulse = platform::FindNode(*mile, "Pulse")->GetComponent<QARVO::Lobby::Pass::AttentionPulse>()->IsPlaying();
            const bool received = platform::FindNode(*mile, "Reward/Layout/Received")->ActiveSelf();
            // The lock outranks the received mark: a milestone showing both reads "lock".
            std::string look = locked ? "lock" : received ? "recv" : "reached";
            // Tap area, dot and pulse have to be on together. A milestone with only one or two of
            // them reads plain "reached" and fails the comparison.
            if (tap && dot && pulse) look += "+tap";
            looks += look + " ";
        }
        return looks;
    }
    // Reads the list's data, not its cells, so the order is checked even for rows that have no
    // cell on screen.
    static std::vector<std::string> RowIds(const AchievementEventView& view) {
        std::vector<std::string> ids;
        for (const auto& row : view.ListView()->ListViewDatas()) ids.push_back(row.Info->Key());
        return ids;
    }
    // Plays the service's answer to a claim. The view refreshes inside this call, which is why
    // tests can compare looks right after it without advancing a frame.
    static void SendEventClaim(const std::string& id) {
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnCompleteEventMission, id);
    }
};

TEST_F(AchievementEventTest, MilestonesShowReachedAndClaimedLooks) {
    struct Case {
        uint64_t points;
        // Milestones up to this many points are claimed. With 300 points and 100 rewarded all
        // three are reached, but only the first reads "recv".
        uint64_t rewarded;
        std::string looks;
    };
    const std::vector<Case> cases = {
        {0, 0, "lock lock lock "},
        {120, 0, "reached+tap lock lock "},
        {120, 100, "recv lock lock "},
        {300, 300, "recv recv recv "},
        {300, 100, "recv reached+tap reached+tap "},
    };
    AchievementEventView* view = Open();
    ASSERT_NE(view, nullptr);
    // One view stays open through all cases, so every refresh also has to undo the looks of the
    // case before, such as the three "recv" marks ahead of the last case.
    for (const Case& c : cases) {
        SetProgress(kPoints, c.points, c.rewarded);
        SendEventClaim("");
        EXPECT_EQ(Milestones(*view), c.looks) << c.points << " " << c.rewarded;
    }
    const auto* bar = Find<platform::Slider>("PopupCanvas/EventPopup/Panel/Content/Views/AchievementQuest/Track/Bar");
    EXPECT_FLOAT_EQ(bar->MaxValue(), 300);
    // Refreshing the track must not claim anything by itself. This also leaves the record empty
    // for the tap below.
    EXPECT_TRUE(TakeRequests().empty());
    // The last case left 300 points with 100 rewarded, so the second milestone is reached and
    // unclaimed, and a tap on it asks for its reward.
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/EventPopup/Panel/Content/Views/AchievementQuest/Track/Mile2/Tap"));
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Milestone Festival_200"}));
}

// A claim flies the achievement's medals, raises the points and shows the next tier in its place.
TEST_F(AchievementEventTest, ClaimingAnAchievementFliesItsMedalsAndStepsOn) {
    // Six kills make the first tier claimable, which puts it at the head of the list and makes it
    // the only completable id.
    SetProgress("Event_Festival_Kill_Monster", 6);
    SetProgress(kPoints, 120);
    AchievementEventView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowIds(*view), (std::vector<std::string>{"Festival_Kill_1", "Festival_Box_1"}));
    EXPECT_EQ(view->GetCompletableMissionIds(), (std::vector<std::string>{"Festival_Kill_1"}));
    auto& list = *Find<platform::VirtualList>("PopupCanvas/EventPopup/Panel/Content/Views/AchievementQuest/List");
    auto* cell = dynamic_cast<QARVO::Lobby::Quest::QuestCellWidgets*>(list.GetCellViewAtDataIndex(0));
    ASSERT_NE(cell, nullptr);
    // Calls the button's handlers directly. The click only sends a request; nothing changes in the
    // list until the claim is answered below.
    cell->RewardButton()->onClick.Invoke();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"CompleteEvent Festival_Kill_1"}));

    // The state after the claim: the counter stays at 6 with 5 of it rewarded, and the points rise
    // by the 5 medals from 120 to 125.
    SetProgress("Event_Festival_Kill_Monster", 6, 5);
    SetProgress(kPoints, 125);
    SendEventClaim("Festival_Kill_1");
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Fly 5"}));
    EXPECT_EQ(Find<QvText>("PopupCanvas/EventPopup/Panel/Content/Views/AchievementQuest/Top/Points")->GetText(), "125");
    // The second tier goes on with the same counter. 6 of 20 is not claimable, so its row no
    // longer leads the list.
    EXPECT_EQ(RowIds(*view), (std::vector<std::string>{"Festival_Box_1", "Festival_Kill_2"}));
    EXPECT_EQ(platform::FindNode(list.GetCellViewAtDataIndex(1)->Owner(), "Bar/Count")->GetComponent<QvText>()->GetText(), "6/20");
}

TEST_F(AchievementEventTest, TheEndHidesTheListAndKeepsTheTrack) {
    SetProgress(kPoints, 120);
    AchievementEventView* view = Open();
    ASSERT_NE(view, nullptr);
    // Ends the event by a direct call instead of moving the clock. 120 points keep the first
    // milestone claimable, so its tap area has to outlast the list.
    view->OnEnd();
    EXPECT_FALSE(view->ListView()->Owner().ActiveSelf());
    EXPECT_TRUE(platform::FindNode(view->Owner(), "Ended")->ActiveSelf());
    EXPECT_TRUE(platform::FindNode(view->Owner(), "Track/Mile1/Tap")->ActiveSelf());
}

// The stacked event's one cell shows the unclaimed achievement of the lowest target, whatever its
// counter, and the last one as finished once all are claimed.
TEST_F(AchievementEventTest, TheStackedCellTakesTheAchievementsOneAfterAnother) {
    struct Case {
        // In the order of claiming; the last id is the one announced to the view.
        std::vector<std::string> claimed;
        std::string name;
        std::string claim;
    };
    // The order is B, A, C, by targets and not by ids, so a cell that sorted by id would fail in
    // the first case.
    const std::vector<Case> cases = {
        {{}, "Lantern Gifts.B", "claim-"},
        {{"Stack_B"}, "Lantern Guard.A", "claim-"},
        {{"Stack_B", "Stack_A"}, "Lantern Runner.C", "claim-"},
        {{"Stack_B", "Stack_A", "Stack_C"}, "Lantern Runner.C", "claim- received"},
    };
    // The counter of each achievement and the amount that claims it. The counters are separate, so
    // claiming one leaves the others at zero and their button off.
    const std::map<std::string, std::pair<std::string, uint64_t>> counters = {{"Stack_A", {"AchievementStack_1_Kill_Monster", 5}},
                                                                              {"Stack_B", {"AchievementStack_1_Open_Box", 3}},
                                                                              {"Stack_C", {"AchievementStack_1_MapGroup_Clear", 10}}};
    EventPopup::Show("AchievementStack_1", false, {});
    ASSERT_NE(WaitForPopup<EventPopup>(), nullptr);
    auto* popup = dynamic_cast<EventPopup*>(UI::BasePopup::LastPopup());
    ASSERT_TRUE(WaitUntil([popup] { return popup->SelectedView() != nullptr; }, "the event popup's first tab"));
    auto* view = dynamic_cast<AchievementStackEventView*>(popup->SelectedView());
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        // Each case builds its claims from nothing, so no counter of an earlier case is left over.
        MyInfo::Progresses().Clear();
        for (const std::string& id : c.claimed) SetProgress(counters.at(id).first, counters.at(id).second, counters.at(id).second);
        // The first case has no claim to name, and back() on an empty vector is undefined, hence
        // the check.
        SendEventClaim(c.claimed.empty() ? std::string() : c.claimed.back());
        platform::SceneObject* cell = platform::FindNode(view->Owner(), "Cell");
        auto* widgets = cell->GetComponent<QARVO::Lobby::Event::AchievementEventCellView>();
        EXPECT_EQ(widgets->MissionName()->GetText(), c.name) << c.claimed.size();
        const bool received = platform::FindNode(*cell, "Reward/Layout/Received")->ActiveSelf();
        EXPECT_EQ(std::string(widgets->RewardButton()->Interactable() ? "claim+" : "claim-") + (received ? " received" : ""), c.claim)
            << c.claimed.size();
    }
    // Four messages went out but only three named a claim, and each of those flies one medal.
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Fly 1", "Fly 1", "Fly 1"}));
}

TEST_F(AchievementEventTest, GoldenAchievementEvent) {
    for (const char* id : {"Event_Month", "Event_Attendance_Newbie"}) {
        // The table hands out const rows, so changing one takes a cast. It has to come before
        // Open, since the popup reads ShowUI when it lists its tabs.
        const_cast<QARVO::StaticData::EventInfo*>((*StaticInfo::Instance().EventInfo)[id])->ShowUI = false;
    }
    SetProgress("Event_Festival_Kill_Monster", 6);
    SetProgress("Event_Festival_Open_Box", 1);
    SetProgress(kPoints, 120);
    MakeBackdrop();
    ASSERT_NE(Open(), nullptr);
    ExpectScreen("event_popup_achievement");
}

}  // namespace
