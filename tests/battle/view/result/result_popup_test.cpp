/*
 * Checks what the result popup decides on opening and what its buttons do afterwards. Two
 * parameterized suites cover the decisions: one opens the popup and reads buttons, selected stage
 * and automatic play type without pressing anything, the other presses one button and reads the
 * state it leaves. The single tests cover row order, star rewards, the loss hint, incomplete
 * results and the automatic countdown. All of them share the player cache, so each sets the stars
 * and play type it depends on before opening.
 */
#include "result_popup_fixture.h"

namespace {

using ResultPopup = QARVO::Play::View::InGameResult::GameResultPopup;

// What one ending of a battle leaves on the popup and in the player cache.
struct ButtonCase {
    std::string name;
    std::string stage;
    bool clear;
    // Zero means that no record is written for the stage, not a record with zero stars.
    int32_t starsOnRecord;
    // Puts three stars on Chapter_15, which decides whether the next button is shown after a
    // clear.
    bool lastStoryCleared;
    // The type set before the popup opens; autoPlayAfterSetting is the one expected once it is
    // open.
    AutoPlayType autoPlay;
    bool replayShown;
    bool nextShown;
    bool nextEnabled;
    std::string selectedMap;
    AutoPlayType autoPlayAfterSetting;
};

class ResultButtons : public ResultPopupFixture, public testing::WithParamInterface<ButtonCase> {};

// Nothing is pressed and OnEnd is not called, so every expectation here holds from opening the
// popup alone.
TEST_P(ResultButtons, ShowAndSelectAsTheEndingAsks) {
    const ButtonCase& c = GetParam();
    if (c.starsOnRecord > 0) SetStars(c.stage, c.starsOnRecord);
    if (c.lastStoryCleared) SetStars("Chapter_15", 3);
    MyInfo::SetAutoPlayType(c.autoPlay);
    GameResultPopup* popup = Open(Result(c.stage, c.clear, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ReplayButton()->Owner().ActiveSelf(), c.replayShown);
    EXPECT_EQ(popup->NextButton()->Owner().ActiveSelf(), c.nextShown);
    // Enabled and shown are separate: in the first case the next button is enabled though its
    // object is inactive.
    EXPECT_EQ(popup->NextButton()->Enabled(), c.nextEnabled);
    EXPECT_EQ(MyInfo::SelectedMapId(), c.selectedMap);
    EXPECT_EQ(MyInfo::AutoPlayType(), c.autoPlayAfterSetting);
}

// A clear of Chapter_1 already selects Chapter_2 on opening, whether or not the next button shows.
// AutoReplay is the exception and keeps Chapter_1. A loss keeps the stage too, and turns AutoNext
// into Fail while leaving None as it is. The raid is cleared yet expects the next button hidden
// and disabled, as after a loss.
INSTANTIATE_TEST_SUITE_P(
    Endings, ResultButtons,
    testing::Values(ButtonCase{"ClearSelectsTheNextStageButHidesNextBeforeTheLastStory", "Chapter_1", true, 2, false, AutoPlayType::None,
                               true, false, true, "Chapter_2", AutoPlayType::None},
                    ButtonCase{"ClearAfterTheLastStoryShowsNext", "Chapter_1", true, 2, true, AutoPlayType::None, true, true, true,
                               "Chapter_2", AutoPlayType::None},
                    ButtonCase{"ThreeStarsOnRecordHideReplay", "Chapter_1", true, 3, true, AutoPlayType::None, false, true, true,
                               "Chapter_2", AutoPlayType::None},
                    ButtonCase{"AutoReplayKeepsTheSameStage", "Chapter_1", true, 1, true, AutoPlayType::AutoReplay, true, true, true,
                               "Chapter_1", AutoPlayType::AutoReplay},
                    ButtonCase{"LossKeepsTheStageAndDisablesNext", "Chapter_1", false, 0, true, AutoPlayType::None, true, false, false,
                               "Chapter_1", AutoPlayType::None},
                    ButtonCase{"LossInAutomaticPlayStopsIt", "Chapter_1", false, 0, false, AutoPlayType::AutoNext, true, false, false,
                               "Chapter_1", AutoPlayType::Fail},
                    ButtonCase{"ChallengeIsNeverAStoryClear", "Raid_1", true, 0, true, AutoPlayType::None, true, false, false, "Raid_1",
                               AutoPlayType::None}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// Which automatic play type each button leaves, and that every one of them leaves the battle.
struct PressCase {
    std::string name;
    bool clear;
    AutoPlayType before;
    // A pointer to the click handler, so one test body can drive each button.
    void (ResultPopup::*press)();
    AutoPlayType after;
    std::string selectedMap;
};

class ResultPresses : public ResultPopupFixture, public testing::WithParamInterface<PressCase> {};

TEST_P(ResultPresses, LeaveWithTheAutomaticPlayTypeOfTheButton) {
    const PressCase& c = GetParam();
    // A clear is on record by the time the popup opens.
    if (c.clear) SetStars("Chapter_1", 1);
    MyInfo::SetAutoPlayType(c.before);
    GameResultPopup* popup = Open(Result("Chapter_1", c.clear, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    // Ends the presentation first, so the press comes when the popup is no longer playing.
    popup->OnEnd();
    (popup->*c.press)();
    EXPECT_EQ(MyInfo::AutoPlayType(), c.after);
    EXPECT_EQ(MyInfo::SelectedMapId(), c.selectedMap);
    // Exactly one: a press that left the battle twice would fail as well.
    EXPECT_EQ(leaves_, 1);
}

// Opening after a clear selects Chapter_2, so Replay has to move the selection back to Chapter_1,
// while Lobby and Next leave it. Replay turns None into Replay but keeps AutoNext. Lobby after a
// loss ends with Fail, although opening alone leaves None in place.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ResultPresses,
    testing::Values(PressCase{"LobbyAfterAClear", true, AutoPlayType::None, &ResultPopup::OnClickLobby, AutoPlayType::None, "Chapter_2"},
                    PressCase{"LobbyAfterALoss", false, AutoPlayType::None, &ResultPopup::OnClickLobby, AutoPlayType::Fail, "Chapter_1"},
                    PressCase{"ReplaySelectsThisStage", true, AutoPlayType::None, &ResultPopup::OnClickReplay, AutoPlayType::Replay,
                              "Chapter_1"},
                    PressCase{"ReplayInAutomaticPlayKeepsItsType", true, AutoPlayType::AutoNext, &ResultPopup::OnClickReplay,
                              AutoPlayType::AutoNext, "Chapter_1"},
                    PressCase{"NextKeepsTheNextStage", true, AutoPlayType::None, &ResultPopup::OnClickNext, AutoPlayType::Next,
                              "Chapter_2"}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(ResultPopupFixture, RowsFollowDamageAndSpareRowsStayHiddenYetEachPlaysItsTurn) {
    GameResultPopup* popup = Open(Result("Chapter_1", true, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    // The popup has five rows whatever the number of heroes; with three heroes two of them stay
    // inactive and are skipped below.
    ASSERT_EQ(popup->Rows().size(), 5u);
    std::vector<std::string> order;
    for (const auto& row : popup->Rows()) {
        if (row->Owner().ActiveSelf()) order.push_back(row->Player()->CharacterId);
    }
    // Equal damage keeps the order the results came in.
    EXPECT_EQ(order, (std::vector<std::string>{"4", "2", "5"}));
    // The third row is hero 5, the one ThreeHeroes marks as dead.
    EXPECT_TRUE(popup->Rows()[2]->IsDead());
    EXPECT_TRUE(popup->IsPlaying());
    popup->OnEnd();
    EXPECT_FALSE(popup->IsPlaying());
    EXPECT_FALSE(popup->SkipButton()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(popup->ButtonGroup()->Alpha(), 1);
}

// With 3 stars on record and 1 already rewarded, stars 2 and 3 are newly earned. The cells are
// numbered from 1, like the stars.
TEST_F(ResultPopupFixture, AClearRaisingTheRecordFromOneToThreeStarsShowsTheTwoAndThreeStarRewards) {
    SetStars("Chapter_1", 3);
    auto param = Result("Chapter_1", true, ThreeHeroes());
    param->PrevRewardedStar = 1;
    GameResultPopup* popup = Open(param);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->StarRewardCell(1)->Owner().ActiveSelf());
    EXPECT_TRUE(popup->StarRewardCell(2)->Owner().ActiveSelf());
    EXPECT_TRUE(popup->StarRewardCell(3)->Owner().ActiveSelf());
}

// The fixture gives Chapter_1 the stage number 30, which this hint goes with; changing that row
// can change the expected key.
TEST_F(ResultPopupFixture, ALossOnTheThirtiethStageGivesTheFirstHint) {
    GameResultPopup* popup = Open(Result("Chapter_1", false, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ResultText()->GetText(), "FAIL");
    EXPECT_EQ(popup->RetryDesc()->LocaleKey(), "Code.Ingame_Result_RetryDesc_1");
    EXPECT_TRUE(popup->RetryDesc()->Owner().ActiveSelf());
}

// With no players there is nothing to present, so the popup is not playing from the start and its
// buttons work without OnEnd. The next stage is still selected.
TEST_F(ResultPopupFixture, WithoutPlayerResultsTheButtonsStillLeadOut) {
    SetStars("Chapter_1", 1);
    GameResultPopup* popup = Open(Result("Chapter_1", true, {}));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsPlaying());
    EXPECT_TRUE(Shown(popup->LobbyButton()));
    EXPECT_FLOAT_EQ(popup->ButtonGroup()->Alpha(), 1);
    EXPECT_TRUE(popup->ButtonGroup()->Interactable());
    EXPECT_EQ(MyInfo::SelectedMapId(), "Chapter_2");
    popup->LobbyButton()->Press();
    EXPECT_EQ(leaves_, 1);
}

TEST_F(ResultPopupFixture, AResultWithoutItsStageOffersOnlyTheLobby) {
    auto param = Result("Chapter_1", true, ThreeHeroes());
    // Cleared after Result has filled the rest, so the missing stage is the sole difference from a
    // normal clear.
    param->MapDetailInfo = nullptr;
    GameResultPopup* popup = Open(param);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ReplayButton()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->NextButton()->Owner().ActiveSelf());
    EXPECT_TRUE(popup->ButtonGroup()->Interactable());
    popup->LobbyButton()->Press();
    EXPECT_EQ(leaves_, 1);
}

TEST_F(ResultPopupFixture, AutomaticPlayGoesOnByItselfAfterTheCountdown) {
    MyInfo::SetAutoPlayType(AutoPlayType::AutoNext);
    GameResultPopup* popup = Open(Result("Chapter_1", true, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    // 300 frames of 0.05 make 15 seconds, enough for the presentation and the countdown to run out
    // without OnEnd or a press.
    driver_->AdvanceFrames(300, 0.05);
    EXPECT_EQ(leaves_, 1);
}

TEST_F(ResultPopupFixture, StoppingAutomaticPlayOffersTheButtonsAndStays) {
    MyInfo::SetAutoPlayType(AutoPlayType::AutoNext);
    GameResultPopup* popup = Open(Result("Chapter_1", true, ThreeHeroes()));
    ASSERT_NE(popup, nullptr);
    popup->OnEnd();
    // Pressed while AutoNext is active, the button switches automatic play off instead of leaving.
    popup->OnClickAutoNext();
    EXPECT_EQ(MyInfo::AutoPlayType(), AutoPlayType::None);
    EXPECT_FLOAT_EQ(popup->ButtonGroup()->Alpha(), 1);
    // The same 15 seconds in which the test above leaves by itself, so a countdown still running
    // would show in leaves_.
    driver_->AdvanceFrames(300, 0.05);
    EXPECT_EQ(leaves_, 0);
}

}  // namespace
