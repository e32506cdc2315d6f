/*
 * Plays the main tutorial chain from start to end and from many starting records. Tests move it
 * forward by entering the lobby, loading battles, tapping steps or calling StartStep() and
 * ClearStep(), then look at the text, the pointed object, the stopped play time and the record.
 * The record is what survives a restart, so several tests fill it or cleared chapters first and
 * check where the chain picks up. The chain has ten kinds, which is the size expected when it is
 * done.
 */
#include <gtest/gtest.h>

#include "lobby/shell/main/content_icon.h"
#include "player/db/progress.h"
#include "tutorial_fixture.h"
#include "ui/ui_neighbours.h"

namespace {

using S = TutorialStepType;

class MainChain : public TutorialFixture {
protected:
    // The world story before the first battle: three pictures, then the battle starts.
    void PlayWorldStory() {
        EnterLobby();
        for (CodeLocale text : {CodeLocale::Service_UI_Tutorial_FirstWorldDesc_1, CodeLocale::Service_UI_Tutorial_FirstWorldDesc_2,
                                CodeLocale::Service_UI_Tutorial_FirstWorldDesc_3}) {
            driver_->AdvanceSeconds(1);
            EXPECT_EQ(FullNarrationText(), Code(text));
            ASSERT_TRUE(TapStep());
        }
        // Comparing the whole list also proves that the battle was started just once.
        EXPECT_EQ(lobby_.calls, std::vector<std::string>{"StartGamePlay"});
        EXPECT_FALSE(Shows("TutorialCanvas/Tutorial"));
    }

    // Taps through narration steps, checking each text.
    void ReadNarrations(std::initializer_list<CodeLocale> texts) {
        // A failed ASSERT inside this helper leaves the helper, not the calling test, which then
        // goes on with its next line.
        for (CodeLocale text : texts) {
            driver_->AdvanceSeconds(1);
            EXPECT_EQ(NarrationText(), Code(text));
            ASSERT_TRUE(TapStep());
        }
    }
};

TEST_F(MainChain, ANewAccountPlaysTheWholeChainAndResumesFromTheRecordAfterARestart) {
    PlayWorldStory();

    LoadBattle("Chapter_1");
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    // Both buttons are hidden at loading because their tutorials have not been played yet.
    EXPECT_EQ(hud_.calls, (std::vector<std::string>{"Hide Skill", "Hide UltSkill"}));
    ReadNarrations({CodeLocale::Service_UI_Tutorial_InGameDesc_1, CodeLocale::Service_UI_Tutorial_InGameDesc_2,
                    CodeLocale::Service_UI_Tutorial_InGameDesc_3});
    EXPECT_FALSE(PlayTimeInfo::StopTime);

    // The wave timer is explained at the first count-down after that, pointed at from below.
    TutorialManager::StartStep(TutorialType::InGameTimerDesc);
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    EXPECT_EQ(Pointed(), "WaveTimer");
    EXPECT_TRUE(Shows("TutorialCanvas/Tutorial/FrontStepButton"));
    ASSERT_TRUE(TapStep());
    EXPECT_FALSE(PlayTimeInfo::StopTime);
    // Three kinds are complete at this point, so the restart below must resume at the fourth,
    // InGameSkillUse.
    EXPECT_EQ(records_.main, (std::vector<std::string>{"FirstWorldDesc", "InGameDesc", "InGameTimerDesc"}));

    // Killed in the middle of the battle; the restarted program knows only the record.
    Restart();
    EnterLobby();
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::InGameSkillUse);
    // The pending kind belongs to a battle, so the lobby has nothing to show for it.
    EXPECT_FALSE(Shows("TutorialCanvas/Tutorial"));
    // Forgets the first battle's calls, so that the full list compared further down covers this
    // battle alone.
    hud_.calls.clear();
    LoadBattle("Chapter_1");
    ReadNarrations({CodeLocale::Service_UI_Tutorial_InGameSkillUse_1});
    EXPECT_EQ(Pointed(), "SkillButton");
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    // The ultimate waits for a later wave than the skill's.
    TutorialManager::StartStep(TutorialType::InGameSkillUse);
    // Has no effect yet: the current step is still the skill's Narration4, which the next line
    // checks.
    TutorialManager::StartStep(TutorialType::InGameUltSkillUse);
    EXPECT_EQ(TutorialManager::GetCurStep(), S::InGameSkillUse_Narration4);
    ASSERT_TRUE(TapStep());
    EXPECT_FALSE(PlayTimeInfo::StopTime);

    // The same two calls as before, but now after the tap has finished the skill step, so this
    // time the ultimate's text comes up.
    TutorialManager::StartStep(TutorialType::InGameSkillUse);
    TutorialManager::StartStep(TutorialType::InGameUltSkillUse);
    ReadNarrations({CodeLocale::Service_UI_Tutorial_InGameUltSkillUse_2});
    EXPECT_EQ(Pointed(), "UltimateButton");
    ASSERT_TRUE(TapStep());
    // The order matters: both buttons start hidden, the skill is shown, and the ultimate is hidden
    // once more before it is finally shown.
    EXPECT_EQ(hud_.calls, (std::vector<std::string>{"Hide Skill", "Hide UltSkill", "Show Skill", "Show Skill", "Hide UltSkill", "Show UltSkill"}));

    // Back in the lobby with the first stage won: the guide quest note, then the party unlock.
    Clear({"Chapter_1"});
    EnterLobby();
    EXPECT_EQ(Pointed(), "GuideQuest");
    EXPECT_TRUE(TutorialManager::LockState("ContentsOpenParty_IconOpen"));
    ASSERT_TRUE(TapStep());
    // Reaching the unlock kind does not open the icon. It stays locked until the unlock window,
    // shown on the next lobby entry, has been tapped away.
    EXPECT_TRUE(QARVO::Lobby::MainView::UIContentIcon::IsLockedNow(ContentIconType::Party));

    EnterLobby();
    EXPECT_TRUE(Shows("TutorialCanvas/Unlock"));
    EXPECT_EQ(TextAt("TutorialCanvas/Unlock/Desc"), "Party");
    ASSERT_TRUE(TapUnlock());
    EXPECT_FALSE(QARVO::Lobby::MainView::UIContentIcon::IsLockedNow(ContentIconType::Party));

    // The second character's placement follows at once: the party button, then inside the popup.
    ReadNarrations({CodeLocale::Service_UI_Tutorial_Character2Gain_1});
    EXPECT_EQ(Pointed(), "ButtonParty");
    // Gives the two popup steps their targets, keyed by step name, before ClearStep() moves the
    // chain onto them. They reuse objects of the battle hud, which is why Pointed() answers
    // BoosterCard and AutoSkill below.
    lobby_.nodes["Character2Gain_Narration2"] = hud_.booster;
    lobby_.nodes["Character2Gain_Narration3"] = hud_.autoSkill;
    TutorialManager::ClearStep(QARVO::Lobby::TutorialStepHelper::CharacterSetupPopup(), true);
    NextFrame();
    EXPECT_EQ(Pointed(), "BoosterCard");
    ASSERT_TRUE(TapStep());
    NextFrame();
    EXPECT_EQ(Pointed(), "AutoSkill");
    ASSERT_TRUE(TapStep());
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::IngameCharacter2Trial);

    // The second battle: the new character's story, then the booster.
    LoadBattle("Chapter_2");
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    ReadNarrations({CodeLocale::Service_UI_Tutorial_IngameCharacter2Trial_1, CodeLocale::Service_UI_Tutorial_IngameCharacter2Trial_2,
                    CodeLocale::Service_UI_Tutorial_IngameCharacter2Trial_3});
    EXPECT_FALSE(PlayTimeInfo::StopTime);
    TutorialManager::StartStep(TutorialType::IngameBoosterUse);
    ReadNarrations({CodeLocale::Service_UI_Tutorial_IngameBoosterUse_1, CodeLocale::Service_UI_Tutorial_IngameBoosterUse_2});
    EXPECT_EQ(Pointed(), "BoosterCard");
    // This step is cleared by a direct call instead of a tap on the narration, and it ends the
    // last kind.
    TutorialManager::ClearStep(S::IngameBoosterUse_BoosterButton, true);

    EXPECT_TRUE(TutorialManager::IsDone());
    EXPECT_FALSE(PlayTimeInfo::StopTime);
    EXPECT_EQ(records_.main.size(), 10u);
    EXPECT_EQ(records_.refused, 0);
}

TEST_F(MainChain, AStartedMainTutorialHoldsTheBackKeyUntilItCompletes) {
    EnterLobby();
    EXPECT_TRUE(UI::UiNeighbours::TutorialStarted());
    // The first kind has three narrations, so the third tap completes it and frees the back key.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(TapStep());
    EXPECT_FALSE(UI::UiNeighbours::TutorialStarted());
}

TEST_F(MainChain, AnAccountPastTheNinthChapterWithNoRecordCascadesWithoutAnimation) {
    ClearChapters(9);
    auto claimed = std::make_shared<QARVO::Model::DB::Progress>("GuideQuest", 3);
    // Marks guide quest rewards as already claimed. The two-chapter test below sets no such
    // progress and gets the guide quest note played.
    claimed->RewardedValue = 2;
    MyInfo::Progresses().Set("GuideQuest", claimed);

    EnterLobby();

    // One lobby entry is enough to record all ten kinds, with neither the narration nor the unlock
    // window left showing.
    EXPECT_EQ(records_.main.size(), 10u);
    EXPECT_TRUE(TutorialManager::IsDone());
    EXPECT_EQ(records_.sub, (std::vector<std::string>{"ContentsOpenSummon", "ContentsOpenCharacterInfo", "ContentsOpenShop", "RepeatLevelUp_1",
                                                      "ContentsOpenQuest", "ContentsOpenEvent", "ContentsOpenPatrol", "ContentsOpenBM"}));
    EXPECT_FALSE(Shows("TutorialCanvas/Tutorial"));
    EXPECT_FALSE(Shows("TutorialCanvas/Unlock"));
    // Looks for each call anywhere in the list, since other calls may stand between them; the
    // streamed name tells which one was absent.
    for (const char* refresh : {"RefreshModel SummonIcon", "RefreshShopModels", "RefreshMissionModels", "RefreshModel EventIcon", "RefreshModel MapIcon"}) {
        EXPECT_NE(std::find(lobby_.calls.begin(), lobby_.calls.end(), refresh), lobby_.calls.end()) << refresh;
    }
    // Bag and Map are checked as well, although the sub record above has no entry named after
    // them.
    for (ContentIconType icon : {ContentIconType::Party, ContentIconType::Summon, ContentIconType::CharacterInfo, ContentIconType::Shop,
                                 ContentIconType::Quest, ContentIconType::Bag, ContentIconType::Event, ContentIconType::Patrol, ContentIconType::Map}) {
        EXPECT_FALSE(QARVO::Lobby::MainView::UIContentIcon::IsLockedNow(icon)) << platform::EnumName(icon);
    }
}

TEST_F(MainChain, AnAccountPastTheSecondChapterPlaysTheGuideQuestNoteThenCascadesTheRest) {
    ClearChapters(2);
    EnterLobby();
    // The five kinds up to the ultimate are recorded without being played; the cascade stops at
    // the guide quest note, which needs a tap.
    EXPECT_EQ(records_.main, (std::vector<std::string>{"FirstWorldDesc", "InGameDesc", "InGameTimerDesc", "InGameSkillUse", "InGameUltSkillUse"}));
    EXPECT_EQ(Pointed(), "GuideQuest");
    ASSERT_TRUE(TapStep());
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::ContentsOpenParty);
    // Six kinds are recorded by now. This entry adds the remaining four in one go.
    EnterLobby();
    EXPECT_TRUE(TutorialManager::IsDone());
    EXPECT_EQ(records_.main.size(), 10u);
}

TEST_F(MainChain, ARecordWithDuplicatesIsDoneOnlyWhenEveryKindIsThere) {
    // Ten entries but nine kinds: FirstWorldDesc appears twice and IngameBoosterUse is absent.
    // Judging by the number of entries would wrongly call the chain done.
    records_.main = {"FirstWorldDesc", "FirstWorldDesc", "InGameDesc", "InGameTimerDesc", "InGameSkillUse", "InGameUltSkillUse",
                     "GuideQuestDesc", "ContentsOpenParty", "Character2Gain", "IngameCharacter2Trial"};
    Restart();
    // The duplicate is dropped when the record is read, so ten names become nine.
    EXPECT_EQ(MyInfo::CompletedTutorials().size(), 9u);
    TutorialManager::SetCurTutorial(false);
    EXPECT_FALSE(TutorialManager::IsDone());
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::IngameBoosterUse);
}

TEST_F(MainChain, ASearchPastTheLastKindStartsAgainFromTheFirst) {
    // Eight kinds, with the first and the last left out, so that a gap remains at each end of the
    // chain.
    records_.main = {"InGameDesc", "InGameTimerDesc", "InGameSkillUse", "InGameUltSkillUse", "GuideQuestDesc",
                     "ContentsOpenParty", "Character2Gain", "IngameCharacter2Trial"};
    Restart();
    TutorialManager::SetCurTutorial(false);
    ASSERT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::FirstWorldDesc);
    // The last kind recorded out of turn: the search runs off the end of the chain.
    TutorialManager::Complete(TutorialType::IngameBoosterUse, false);
    // Nothing follows the last kind, so the search wraps round and finds the one still open at the
    // start.
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::FirstWorldDesc);
    EnterLobby();
    driver_->AdvanceSeconds(1);
    EXPECT_EQ(FullNarrationText(), Code(CodeLocale::Service_UI_Tutorial_FirstWorldDesc_1));
}

TEST_F(MainChain, TheReviewEnvironmentWithItsTutorialDoneRunsNothing) {
    // Set before the lobby is entered, so no kind gets a chance to start.
    TutorialManager::ForceDone = true;
    EnterLobby();
    LoadBattle("Chapter_1");
    TutorialManager::StartSubTutorial(SubTutorialType::ExchangeShop);

    EXPECT_FALSE(Shows("TutorialCanvas/Tutorial"));
    // IsDone() answers true below although nothing was written: the flag overrides the answer and
    // leaves the record empty.
    EXPECT_TRUE(records_.main.empty());
    EXPECT_FALSE(PlayTimeInfo::StopTime);
    EXPECT_TRUE(TutorialManager::IsDone());
    EXPECT_TRUE(TutorialManager::IsSubDone());
    EXPECT_FALSE(TutorialManager::LockState(S::ContentsOpenParty_IconOpen));
    EXPECT_TRUE(TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenEvent, "ContentsOpenEvent_End"));
}

TEST_F(MainChain, ATapWhileTheTextTypesOnlyFinishesTheText) {
    EnterLobby();
    // A single frame is too short for the text to finish typing, which is the state the first
    // click needs. That click completes the text and stays on Narration1; the second moves to
    // Narration2.
    NextFrame();
    // The full-screen narration takes taps on its front step button.
    ASSERT_TRUE(driver_->ClickNode("TutorialCanvas/Tutorial/FrontStepButton"));
    EXPECT_EQ(FullNarrationText(), Code(CodeLocale::Service_UI_Tutorial_FirstWorldDesc_1));
    EXPECT_EQ(TutorialManager::GetCurStep(), S::FirstWorldDesc_Narration1);
    ASSERT_TRUE(driver_->ClickNode("TutorialCanvas/Tutorial/FrontStepButton"));
    EXPECT_EQ(TutorialManager::GetCurStep(), S::FirstWorldDesc_Narration2);
}

}  // namespace

namespace {

TEST_F(MainChain, AKindChosenBeforeTheRecordWasReadIsNotPlayedAgain) {
    // Picks a kind while the record is still empty, so the choice is out of date once the record
    // arrives.
    TutorialManager::SetCurTutorial(false);
    ASSERT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::FirstWorldDesc);
    records_.main = {"FirstWorldDesc", "InGameDesc"};
    // Fills in the record without a restart, so the manager still holds its early choice when the
    // lobby is entered.
    records_.LoadIntoMyInfo();
    EnterLobby();
    // Entering the lobby chooses again from the record: two kinds are done, so the third is next.
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::InGameTimerDesc);
    EXPECT_FALSE(Shows("TutorialCanvas/Tutorial"));
    // A replay of FirstWorldDesc would try to record it a second time; no refusal means that did
    // not happen.
    EXPECT_EQ(records_.refused, 0);
}

}  // namespace
