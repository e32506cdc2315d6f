/*
 * Runs the mode popups on state planted in MyInfo: the hub, the challenge selection it opens, and
 * the stage popup the selection opens in turn. A press is judged by the calls the fixture recorded
 * or by the popup that comes up. The stage popup does not follow every later change by itself, so
 * tests that change scores or missions while it is open call RefreshData, OnCompleteMission or
 * OnSweepComplete to make it catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/screens/modes/challenge_map_info_popup.h"
#include "lobby/screens/modes/challenge_select_popup.h"
#include "lobby/screens/modes/map_select_popup.h"
#include "screens_fixture.h"

namespace {

using QARVO::Lobby::Modes::ChallengeMapInfoPopup;
using QARVO::Lobby::Modes::ChallengeSelectPopup;
using QARVO::Lobby::Modes::MapSelectPopup;
using Mode = MapSelectPopup::Mode;

class ModesTest : public ScreensFixture {
protected:
    MapSelectPopup* OpenHub() { return Open<MapSelectPopup>([] { MapSelectPopup::Show(); }); }
    static float ScaleOf(platform::Button* button) { return button->Owner().GetTransform().LocalScale().x; }
};

TEST_F(ModesTest, TheButtonsGrowInOneAfterAnotherWithUnevenGaps) {
    MapSelectPopup* popup = OpenHub();
    ASSERT_NE(popup, nullptr);
    // Ends the opening sequence and sets the data again, so the growth restarts here and the
    // sample times count from this point, however long opening took.
    popup->Sequence.Complete();
    popup->SetData();
    // At the given time, the started buttons have a scale above zero and the full ones have
    // reached scale 1; a button in neither list must still be at zero.
    struct Sample {
        double at;
        std::vector<Mode> started;
        std::vector<Mode> full;
    };
    // At 0.3 Chapter and Dungeon have both begun and neither has to be full; by 0.7 both are,
    // while Challenge is still growing.
    const std::vector<Sample> samples = {
        {0.1, {Mode::Chapter}, {}},
        {0.3, {Mode::Chapter, Mode::Dungeon}, {}},
        {0.7, {Mode::Chapter, Mode::Dungeon, Mode::Challenge}, {Mode::Chapter, Mode::Dungeon}},
        {1.1, {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift}, {Mode::Chapter, Mode::Dungeon, Mode::Challenge}},
        {1.3, {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift, Mode::Sanctuary}, {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift}},
        {1.55, {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift, Mode::Sanctuary},
         {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift, Mode::Sanctuary}},
    };
    double now = 0;
    for (const Sample& sample : samples) {
        // Adding 0.5 rounds to the nearest frame. In doubles 0.3 - 0.1 is slightly less than 0.2,
        // so plain truncation could give 19 frames instead of 20 and shift the later samples.
        driver_->AdvanceFrames(static_cast<int64_t>((sample.at - now) / 0.01 + 0.5), 0.01);
        now = sample.at;
        for (Mode mode : {Mode::Chapter, Mode::Dungeon, Mode::Challenge, Mode::Rift, Mode::Sanctuary}) {
            const float scale = ScaleOf(popup->ButtonOf(mode));
            const bool started = std::find(sample.started.begin(), sample.started.end(), mode) != sample.started.end();
            const bool full = std::find(sample.full.begin(), sample.full.end(), mode) != sample.full.end();
            SCOPED_TRACE("at " + std::to_string(sample.at) + ", button " + std::to_string(static_cast<int>(mode)));
            // A button that has begun but is not full is only checked for being above the
            // threshold, so the curve of its growth is left open.
            EXPECT_EQ(scale > 0.001f, started);
            if (full) {
                EXPECT_NEAR(scale, 1.0f, 1e-4);
            }
        }
    }
}

TEST_F(ModesTest, EachButtonRoutesToItsMode) {
    struct Case {
        Mode mode;
        MapGroupType lastPlayed;
        std::string call;
    };
    // The last played group counts only if it is a chapter: Chapter_2 is opened again, while
    // Undefined, Dungeon_1 and Raid_1 all fall back to Chapter_1.
    const std::vector<Case> cases = {
        {Mode::Chapter, MapGroupType::Undefined, "ChapterMap Chapter_1"},
        {Mode::Chapter, MapGroupType::Chapter_2, "ChapterMap Chapter_2"},
        {Mode::Chapter, MapGroupType::Dungeon_1, "ChapterMap Chapter_1"},
        {Mode::Chapter, MapGroupType::Raid_1, "ChapterMap Chapter_1"},
        {Mode::Dungeon, MapGroupType::Undefined, "Select Dungeon"},
        {Mode::Sanctuary, MapGroupType::Undefined, "Select Sanctuary"},
        {Mode::Rift, MapGroupType::Undefined, "Select Rift"},
    };
    MapSelectPopup* popup = OpenHub();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        MyInfo::LastPlayMapGroup() = c.lastPlayed;
        popup->ButtonOf(c.mode)->Press();
        // The whole list is compared, so a press that caused a second call would fail as well.
        EXPECT_EQ(TakeCalls(), std::vector<std::string>{c.call});
    }
}

TEST_F(ModesTest, TheChallengeButtonOpensTheChallengeSelectionAndASecondHubIsNotOpened) {
    MapSelectPopup* popup = OpenHub();
    ASSERT_NE(popup, nullptr);
    MapSelectPopup::Show();
    // The second show may begin a creation before it gives up, so the popups are counted only once
    // that has ended.
    ASSERT_TRUE(WaitUntil([] { return !UI::BasePopup::CreatingPopup; }, "the second show to end"));
    EXPECT_EQ(UI::BasePopup::Popups().size(), 1u);
    popup->ChallengeButton()->Press();
    // The empty action shows nothing more; the popup awaited is the one the press set off.
    EXPECT_NE(Open<ChallengeSelectPopup>([] {}), nullptr);
}

TEST_F(ModesTest, TheWeeksVariantFollowsTheSeasonParity) {
    struct Case {
        int32_t season;
        std::string tint;
        std::string bossKey;
    };
    // Even season 4 gives the RD1 boss and odd season 5 the RD2 boss. Both lookups take the group
    // number that MyInfo derives from the season, so the season is set first.
    for (const Case& c : std::vector<Case>{{4, "#D46423FF", "Data_MonsterData_RD1_BO1_Name"}, {5, "#E9E9E9FF", "Data_MonsterData_RD2_BO1_Name"}}) {
        MyInfo::WeeklyRankingSeason() = c.season;
        SCOPED_TRACE(c.season);
        EXPECT_EQ(ChallengeSelectPopup::BackgroundTint(MyInfo::ChallengeMapGroupNum()).ToHex(), c.tint);
        EXPECT_EQ(ChallengeSelectPopup::RaidBossNameKey(MyInfo::ChallengeMapGroupNum()), c.bossKey);
    }
}

TEST_F(ModesTest, TheChallengeSelectionShowsTicketsTotalsAndOpensThisWeeksStage) {
    // Season 7 is odd, so the tint matches that of season 5 in the parity test and the raid button
    // leads to Raid_2.
    MyInfo::WeeklyRankingSeason() = 7;
    MyInfo::Consumes().Set("mat_tk_challenge", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_challenge", 1));
    SetProgress("Rank_TotalScore_ChallengeRaidScore", 12345);
    ChallengeSelectPopup* popup = Open<ChallengeSelectPopup>([] { ChallengeSelectPopup::Show(); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RemainCount()->GetText(), "[ 1 / 2 ]");
    EXPECT_EQ(popup->RaidScore()->GetText(), "12,345");
    // No infinity total was planted, and a missing score is shown as a dash, not as 0.
    EXPECT_EQ(popup->InfinityScore()->GetText(), "-");
    EXPECT_EQ(popup->BgImage()->GetColor().ToHex(), "#E9E9E9FF");
    popup->RaidBt()->Press();
    ChallengeMapInfoPopup* stage = Open<ChallengeMapInfoPopup>([] {});
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Stage()->Key(), "Raid_2");
}

// Opens Raid_1 straight from the map table without going through the selection, so the season
// plays no part in which stage comes up.
class ChallengeStageTest : public ScreensFixture {
protected:
    ChallengeMapInfoPopup* OpenRaid() {
        const auto* stage = (*StaticInfo::Instance().MapDetailInfo)["Raid_1"];
        return Open<ChallengeMapInfoPopup>([stage] { ChallengeMapInfoPopup::Show(*stage); });
    }
};

TEST_F(ChallengeStageTest, TheSweepToggleRefusesWithoutABestScore) {
    ChallengeMapInfoPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BestScore()->GetText(), "-");
    // The second press shows that a refused one leaves no trace: had the first flipped a hidden
    // state, the two results would differ.
    for (int press = 0; press < 2; ++press) {
        popup->OnClick_Sweep();
        EXPECT_FALSE(popup->SweepBt()->Enabled());
        EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_Sweep_Challenge));
    }
    // With a best score in place and the popup refreshed, the same presses now switch the sweep on
    // and then off again.
    SetProgress("Rank_Score_ChallengeRaidScore", 900);
    popup->RefreshData();
    popup->OnClick_Sweep();
    EXPECT_TRUE(popup->SweepBt()->Enabled());
    popup->OnClick_Sweep();
    EXPECT_FALSE(popup->SweepBt()->Enabled());
}

TEST_F(ChallengeStageTest, PlayWithoutTicketsLooksDisabledButStillRunsThePlayCheck) {
    ChallengeMapInfoPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->PlayBt()->Enabled());
    // The button keeps taking taps although it looks disabled, so a tap still reaches
    // OnClick_Play, which must then start no battle.
    EXPECT_TRUE(popup->PlayBt()->Interactable());
    popup->OnClick_Play();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ChallengeStageTest, TheRaidPanelShowsTheFirstUnclaimedMission) {
    struct Case {
        uint64_t bossValue, bossRewarded, killValue;
        std::string shown;
        bool claimable;
        std::string count;
    };
    // A mission stays in front until its reward is taken: at 1/1 the boss mission is still shown
    // and claimable, and only its rewarded value of 1 brings up Kill_Monster. The count is capped
    // at the goal, so 250 kills read 200/200.
    const std::vector<Case> cases = {
        {0, 0, 0, "Raid_1_Kill_Boss", false, "0/1"},
        {1, 0, 50, "Raid_1_Kill_Boss", true, "1/1"},
        {1, 1, 250, "Raid_1_Kill_Monster", true, "200/200"},
        {1, 1, 120, "Raid_1_Kill_Monster", false, "120/200"},
    };
    ChallengeMapInfoPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SetProgress("Kill_Boss", c.bossValue, c.bossRewarded);
        SetProgress("Kill_Monster", c.killValue);
        popup->OnCompleteMission();
        SCOPED_TRACE(c.shown + " " + c.count);
        EXPECT_EQ(popup->QuestPanel()->Info()->Key(), c.shown);
        EXPECT_EQ(popup->QuestPanel()->RewardButton()->Enabled(), c.claimable);
        EXPECT_EQ(popup->QuestPanel()->ProgressCount()->GetText(), c.count);
    }
    // The panel shows one mission at a time, but the list keeps both, including the one already
    // claimed.
    EXPECT_EQ(popup->QuestList()->ListViewDatas().size(), 2u);
}

TEST_F(ChallengeStageTest, ASweepRollsTheWeeklyTotalUpAndAFirstWeekRedrawsNothing) {
    ChallengeMapInfoPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    SetProgress("Rank_TotalScore_ChallengeRaidScore", 4000);
    // The total was planted after the popup opened, so it still shows a dash and has no number to
    // roll up from.
    popup->OnSweepComplete();
    EXPECT_EQ(popup->TotalScore()->GetText(), "-");
    EXPECT_FALSE(popup->ScoreRoll().IsActive());

    popup->RefreshData();
    ASSERT_EQ(popup->TotalScore()->GetText(), "4,000");
    SetProgress("Rank_TotalScore_ChallengeRaidScore", 5000);
    popup->OnSweepComplete();
    EXPECT_EQ(popup->TotalScore()->GetColor().ToHex(), "#32FF00FF");
    // 30 frames of 0.01 are 0.3 seconds, still inside the roll; the 40 further down carry it past
    // its end.
    driver_->AdvanceFrames(30, 0.01);
    // Erasing the second character removes the thousands comma, turning a text like 4,500 into
    // 4500; otherwise stoull would stop at the comma and return 4. This works only for totals of
    // four digits.
    const uint64_t halfway = std::stoull(std::string(popup->TotalScore()->GetText()).erase(1, 1));
    EXPECT_GT(halfway, 4000u);
    EXPECT_LT(halfway, 5000u);
    driver_->AdvanceFrames(40, 0.01);
    EXPECT_EQ(popup->TotalScore()->GetText(), "5,000");
}

TEST_F(ChallengeStageTest, PlayStartsTheBattleOfTheStageWithoutAutoPlay) {
    // Auto play is switched on beforehand, so finding None at the end proves that starting the
    // stage turned it off.
    MyInfo::AutoPlayType() = AutoPlayType::AutoNext;
    auto ember = MakeCharacter("1", 1, 5);
    // The character's own slot, the key in the equipped collection and the shared object in both
    // collections have to agree.
    ember->EquippedSlot = 1;
    MyInfo::Characters().Set("1", ember);
    MyInfo::EquippedCharacters().Set(1, ember);
    MyInfo::Consumes().Set("mat_tk_challenge", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_challenge", 2));
    ChallengeMapInfoPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->PlayBt()->Enabled());
    popup->OnClick_Play();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Play Raid_1"});
    EXPECT_EQ(MyInfo::AutoPlayType(), AutoPlayType::None);
}

TEST_F(ModesTest, GoldenScreens) {
    MakeBackdrop();
    MapSelectPopup* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Jumps the opening sequence to its end, so the picture does not depend on how many frames
    // have passed.
    hub->Sequence.Complete();
    ExpectScreen("map_select_popup");
    // The hub is closed and given two frames to go, which keeps it out of the next picture.
    hub->Close();
    driver_->AdvanceFrames(2);

    MyInfo::WeeklyRankingSeason() = 6;
    MyInfo::Consumes().Set("mat_tk_challenge", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_challenge", 2));
    SetProgress("Rank_TotalScore_ChallengeInfinityScore", 88120);
    ChallengeSelectPopup* select = Open<ChallengeSelectPopup>([] { ChallengeSelectPopup::Show(); });
    ASSERT_NE(select, nullptr);
    select->Sequence.Complete();
    ExpectScreen("challenge_select_popup");
    select->Close();
    driver_->AdvanceFrames(2);

    SetProgress("Rank_Score_ChallengeRaidScore", 15200);
    SetProgress("Rank_TotalScore_ChallengeRaidScore", 40300);
    // The boss reward counts as taken, so the quest panel is pictured with Kill_Monster at
    // 120/200.
    SetProgress("Kill_Boss", 1, 1);
    SetProgress("Kill_Monster", 120);
    auto ember = MakeCharacter("1", 2, 12);
    MyInfo::EquippedCharacters().Set(1, ember);
    const auto* stage = (*StaticInfo::Instance().MapDetailInfo)["Raid_1"];
    ASSERT_NE(Open<ChallengeMapInfoPopup>([stage] { ChallengeMapInfoPopup::Show(*stage); }), nullptr);
    ExpectScreen("challenge_map_info_popup");
}

}  // namespace
