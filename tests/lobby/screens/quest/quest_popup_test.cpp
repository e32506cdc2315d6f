/*
 * Checks the quest popup with its daily, weekly and achievement tabs: row order, cell states,
 * claims, refreshes and the reset countdown. A test writes progress counters, opens the popup, and
 * then plays the service by changing counters and sending the matching message. List data and
 * cells are read separately, because the data can move on while the cells keep their old text. The
 * popup is reached through its static Instance, so one has to be closed before a test opens the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/screens/quest/achievement_view.h"
#include "lobby/screens/quest/quest_popup.h"
#include "lobby/screens/quest/reset_quest_view.h"
#include "quest_screens_fixture.h"

namespace {

using QARVO::Lobby::Quest::AchievementView;
using QARVO::Lobby::Quest::QuestPopup;
using QARVO::Lobby::Quest::ResetQuestView;

class QuestPopupTest : public QuestScreensFixture {
protected:
    // Shows the popup, waits until Instance is set and lets a second pass before the cells are
    // read. If the popup never comes, Instance is still null and the caller's ASSERT_NE stops the
    // test.
    QuestPopup* Open(QuestCategoryType tab = QuestCategoryType::Daily) {
        QuestPopup::Show(tab);
        EXPECT_TRUE(WaitUntil([] { return QuestPopup::Instance != nullptr; }, "the quest popup"));
        driver_->AdvanceSeconds(1);
        return QuestPopup::Instance;
    }
    // The three views exist side by side under Views and only the selected one is shown, so a
    // hidden view can be found and checked as well.
    static std::string ViewPath(const char* view) { return std::string("PopupCanvas/QuestPopup/Panel/Views/") + view; }
    static ResetQuestView* Daily() { return Find<ResetQuestView>(ViewPath("Daily")); }
    static ResetQuestView* Weekly() { return Find<ResetQuestView>(ViewPath("Weekly")); }
    static AchievementView* Achievements() { return Find<AchievementView>(ViewPath("Achievement")); }

    // The shown state of a cell: "id count bar go claim(+ enabled, - disabled) grey".
    static std::string CellState(platform::VirtualList& list, int index) {
        platform::VirtualListCell* cell = list.GetCellViewAtDataIndex(index);
        // The list is virtual: a row without a cell at the moment gives null, which reads "none"
        // instead of crashing the test.
        if (!cell) return "none";
        auto* widgets = dynamic_cast<QARVO::Lobby::Quest::QuestCellWidgets*>(cell);
        const auto* count = platform::FindNode(cell->Owner(), "Bar/Count")->GetComponent<QvText>();
        const bool bar = platform::FindNode(cell->Owner(), "Bar")->ActiveSelf();
        UI::QvButton* claim = widgets->RewardButton();
        // The count is read even while its bar is hidden, so a claimed row gives "0/10" without "
        // bar".
        std::string state = count->GetText() + (bar ? " bar" : "");
        if (widgets->ShortCutButton()->Owner().ActiveSelf()) state += " go";
        // No mark at all means the button is hidden; "claim-" means it is shown but takes no taps.
        if (claim->Owner().ActiveSelf()) state += claim->Interactable() ? " claim+" : " claim-";
        return state;
    }
    static std::vector<std::string> RowIds(const ResetQuestView& view) {
        std::vector<std::string> ids;
        for (const auto& row : view.ListView()->ListViewDatas()) ids.push_back(row.Info->Key());
        return ids;
    }
    static std::vector<std::string> RowIds(const AchievementView& view) {
        std::vector<std::string> ids;
        for (const auto& row : view.ListView()->ListViewDatas()) ids.push_back(row.Info->Key());
        return ids;
    }
    static platform::VirtualList& List(const char* view) { return *Find<platform::VirtualList>(ViewPath(view) + "/List"); }
};

// Claimable rows come first, then open ones by display order, claimed ones last; an open row with a
// shortcut offers it, one without shows a claim button that takes no taps.
TEST_F(QuestPopupTest, DailyRowsSortClaimableFirstWithTheirStates) {
    // A daily or weekly quest counts on a counter of its own, named by the base key, "_Quest_" and
    // the quest's id. Achievements count on the bare key, such as "Kill_Monster".
    SetProgress("Reward_Patrol_Quest_Daily_Patrol", 7);
    SetProgress("Kill_Monster_Quest_Daily_KillMonster", 12);
    SetProgress("MapGroup_Clear_Quest_Daily_ClearStage", 3);
    // The third argument is the rewarded amount. With 1 rewarded the login row counts as claimed
    // and goes last.
    SetProgress("LogIn_Quest_Daily_LogIn", 1, 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RowIds(*Daily()), (std::vector<std::string>{"Daily_KillMonster", "Daily_Patrol", "Daily_ClearStage", "Daily_LogIn"}));
    struct Case {
        int index;
        std::string state;
    };
    // 12 kills are capped to "10/10". The patrol row has a shortcut and offers it, the stage row
    // has none and shows its dead claim button, and the claimed row reads 0 without a bar.
    for (const Case& c : std::vector<Case>{{0, "10/10 bar claim+"}, {1, "7/10 bar go"}, {2, "3/10 bar claim-"}, {3, "0/1 claim-"}}) {
        EXPECT_EQ(CellState(List("Daily"), c.index), c.state) << c.index;
    }
    EXPECT_TRUE(Daily()->ListView()->ConfirmAll()->Interactable());
    EXPECT_TRUE(Daily()->IsShow());
    EXPECT_FALSE(Weekly()->IsShow());
    EXPECT_FALSE(Achievements()->IsShow());
}

// After the service's claim the row is grey, its claim button takes no taps, its bar hides and it
// stands after every open row; with nothing left to claim complete-all takes no taps either.
TEST_F(QuestPopupTest, AClaimGreysTheRowAndSortsItLast) {
    SetProgress("Kill_Monster_Quest_Daily_KillMonster", 12);
    ASSERT_NE(Open(), nullptr);
    // The kill quest is the only claimable row, so it stands at index 0.
    platform::VirtualListCell* first = List("Daily").GetCellViewAtDataIndex(0);
    ASSERT_NE(first, nullptr);
    dynamic_cast<QARVO::Lobby::Quest::QuestCellWidgets*>(first)->RewardButton()->onClick.Invoke();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Complete Daily_KillMonster"}));

    // The service's answer in its three parts: the counter with 10 rewarded, the notice that it
    // changed, and the notice that the mission is complete. The counter has to come first, as both
    // messages make the view look at it.
    SetProgress("Kill_Monster_Quest_Daily_KillMonster", 12, 10);
    SendProgressChanged({"Kill_Monster_Quest_Daily_KillMonster"});
    SendCompleteMission("Daily_KillMonster");
    driver_->AdvanceFrames(2);
    EXPECT_EQ(RowIds(*Daily()), (std::vector<std::string>{"Daily_Patrol", "Daily_ClearStage", "Daily_LogIn", "Daily_KillMonster"}));
    EXPECT_EQ(CellState(List("Daily"), 3), "0/10 claim-");
    EXPECT_FALSE(Daily()->ListView()->ConfirmAll()->Interactable());
}

// The jump to the first claimable row answers that row's claim button, and nothing while no row is claimable.
TEST_F(QuestPopupTest, TheJumpToAClaimableRowAnswersItsClaimButton) {
    ASSERT_NE(Open(), nullptr);
    // With no counter set no row is claimable, so there is nothing to jump to.
    EXPECT_EQ(Daily()->ListView()->JumpToCanComplete(), nullptr);

    SetProgress("Kill_Monster_Quest_Daily_KillMonster", 12);
    SendProgressChanged({"Kill_Monster_Quest_Daily_KillMonster"});
    driver_->AdvanceFrames(2);
    platform::RectTransform* button = Daily()->ListView()->JumpToCanComplete();
    ASSERT_NE(button, nullptr);
    auto* first = dynamic_cast<QARVO::Lobby::Quest::QuestCellWidgets*>(List("Daily").GetCellViewAtDataIndex(0));
    ASSERT_NE(first, nullptr);
    // Both sides are the same component of the same cell, so equal pointers prove that the jump
    // answers the live button and not a copy.
    EXPECT_EQ(button, first->RewardButton()->Owner().GetComponent<platform::RectTransform>());
}

// A counter rise that changes no state keeps the list as it is; one that makes a row claimable
// moves it up without the cells' entrance.
TEST_F(QuestPopupTest, ProgressChangesReloadOnlyWhenAStateChanges) {
    SetProgress("MapGroup_Clear_Quest_Daily_ClearStage", 3);
    ASSERT_NE(Open(), nullptr);
    SetProgress("MapGroup_Clear_Quest_Daily_ClearStage", 4);
    // A key that belongs to no row is passed along to show that it is ignored.
    SendProgressChanged({"MapGroup_Clear_Quest_Daily_ClearStage", "Unknown_Key"});
    // The row's data takes the new value of 4 while the cell keeps its old "3/10" text, which
    // proves that the list was not reloaded.
    EXPECT_EQ(Daily()->ListView()->ListViewDatas()[2].ProgressValue, 4u);
    EXPECT_EQ(CellState(List("Daily"), 2), "3/10 bar claim-");
    EXPECT_TRUE(Daily()->ListView()->FadeIn());

    // Reaching the target of 10 makes the row claimable. That is a change of state, so the list is
    // sorted and loaded again.
    SetProgress("MapGroup_Clear_Quest_Daily_ClearStage", 10);
    SendProgressChanged({"MapGroup_Clear_Quest_Daily_ClearStage"});
    EXPECT_EQ(RowIds(*Daily()).front(), "Daily_ClearStage");
    // The entrance is switched off for this reload and comes back about a second later, which is
    // what the wait below covers.
    EXPECT_FALSE(Daily()->ListView()->FadeIn());
    driver_->AdvanceSeconds(1.1);
    EXPECT_TRUE(Daily()->ListView()->FadeIn());
}

TEST_F(QuestPopupTest, CompleteAllClaimsOnlyTheShownCategory) {
    // A claimable daily row that must stay out of the request, since the weekly tab is the one
    // shown when everything is claimed.
    SetProgress("Kill_Monster_Quest_Daily_KillMonster", 12);
    SetProgress("Open_Box_Quest_Weekly_OpenBox", 10);
    SetProgress("MapGroup_Clear_Quest_Weekly_ClearStage", 40);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/QuestPopup/Panel/TabWeekly/Button"));
    driver_->AdvanceFrames(2);
    EXPECT_EQ(QuestPopup::Instance->SelectedType(), QuestCategoryType::Weekly);
    EXPECT_TRUE(Weekly()->IsShow());
    EXPECT_FALSE(Daily()->IsShow());
    ASSERT_TRUE(driver_->ClickNode(ViewPath("Weekly") + "/ClaimAll"));
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"CompleteAll Weekly_ClearStage Weekly_OpenBox"}));
}

// The shown tier of a counter is its unclaimed tier of the lowest target; each claim steps on.
TEST_F(QuestPopupTest, AchievementTiersStepToTheNextAfterEachClaim) {
    struct Case {
        // Tiers up to this amount are claimed. The targets are 10, 50 and 100, so with 50 rewarded
        // the third tier shows "60 / 100".
        uint64_t rewarded;
        std::string shown;
        std::string state;
    };
    const std::vector<Case> cases = {
        {0, "Ach_Kill_Monster_1", "10 / 10 bar claim+"},
        {10, "Ach_Kill_Monster_2", "50 / 50 bar claim+"},
        {50, "Ach_Kill_Monster_3", "60 / 100 bar claim-"},
        {100, "", ""},
    };
    SetProgress("Kill_Monster", 60);
    ASSERT_NE(Open(QuestCategoryType::Achievement), nullptr);
    // The tier shown before the current case, which is the one a claim message has to name. On the
    // first pass nothing is rewarded yet, so the message only refreshes the list.
    std::string previous = "Ach_Kill_Monster_1";
    for (const Case& c : cases) {
        SetProgress("Kill_Monster", 60, c.rewarded);
        SendCompleteMission(previous);
        driver_->AdvanceFrames(2);
        const std::vector<std::string> ids = RowIds(*Achievements());
        if (c.shown.empty()) {
            EXPECT_EQ(ids, (std::vector<std::string>{"Ach_Open_Box_1"})) << c.rewarded;
            continue;
        }
        EXPECT_EQ(ids, (std::vector<std::string>{c.shown, "Ach_Open_Box_1"})) << c.rewarded;
        EXPECT_EQ(CellState(List("Achievement"), 0), c.state) << c.rewarded;
        previous = c.shown;
    }
}

// The view counts from a copy of the reset time: the service moving the cached record's time in
// place, across a day or a month, is a reset; the same time is none.
TEST_F(QuestPopupTest, AResetRecordMovedInPlaceRestartsTheCountdown) {
    struct Case {
        // The record's time when the popup opens; the next field is the time it is moved to while
        // the popup stays open.
        platform::DateTime seen;
        platform::DateTime reset;
        bool rebuilds;
        platform::DateTime nextReset;
    };
    using platform::DateTime;
    using platform::DateTimeKind;
    // The next reset is a day and a second after the record's time: March 31 gives April 1,
    // 00:00:01. The second case moves from February 28 to March 28, so comparing only the day of
    // the month would miss it.
    const std::vector<Case> cases = {
        {DateTime(2026, 3, 30, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 3, 31, 0, 0, 0, DateTimeKind::Utc), true,
         DateTime(2026, 4, 1, 0, 0, 1, DateTimeKind::Utc)},
        {DateTime(2026, 2, 28, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 3, 28, 0, 0, 0, DateTimeKind::Utc), true,
         DateTime(2026, 3, 29, 0, 0, 1, DateTimeKind::Utc)},
        {DateTime(2026, 3, 31, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 3, 31, 0, 0, 0, DateTimeKind::Utc), false,
         DateTime(2026, 4, 1, 0, 0, 1, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<QARVO::Model::DB::TimeReward>("DailyQuest", c.seen);
        MyInfo::TimeRewards().Set("DailyQuest", record);
        SetProgress("MapGroup_Clear_Quest_Daily_ClearStage", 0);
        ASSERT_NE(Open(), nullptr);
        // No progress message is sent for this change, so the stage row can reach the top only if
        // the reset message rebuilds the list.
        SetProgress("MapGroup_Clear_Quest_Daily_ClearStage", 10);
        // Writes into the very object the cache holds. A view that kept the record instead of a
        // copy of its time would find both times equal and see no reset.
        record->RewardTime = c.reset;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnResetQuest);
        EXPECT_EQ(Daily()->NextResetTime(), c.nextReset);
        EXPECT_EQ(RowIds(*Daily()).front() == "Daily_ClearStage", c.rebuilds);
        // Closes the popup and lets a few frames pass, so the next case opens a new one over its
        // own record.
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(3);
    }
}

TEST_F(QuestPopupTest, GoldenDailyTab) {
    // Puts an open, a claimable and a claimed row into one picture.
    SetProgress("Reward_Patrol_Quest_Daily_Patrol", 7);
    SetProgress("Kill_Monster_Quest_Daily_KillMonster", 12);
    SetProgress("LogIn_Quest_Daily_LogIn", 1, 1);
    MakeBackdrop();
    ASSERT_NE(Open(), nullptr);
    ExpectScreen("quest_popup_daily");
}

TEST_F(QuestPopupTest, GoldenAchievementTab) {
    // With 10 rewarded the first tier is done, so the picture shows the second tier, claimable at
    // 50 of 50.
    SetProgress("Kill_Monster", 60, 10);
    SetProgress("Open_Box", 2);
    MakeBackdrop();
    ASSERT_NE(Open(QuestCategoryType::Achievement), nullptr);
    ExpectScreen("quest_popup_achievement");
}

}  // namespace
