#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/shell/main/content_icon.h"
#include "player/db/rune.h"
#include "tutorial_fixture.h"

namespace {

using QARVO::Lobby::MainView::UIContentIcon;
using Sub = ::SubTutorialStepType;

class SubTutorialFlow : public TutorialFixture {
protected:
    // Sub tutorials do not start while the main chain is open, so it is completed first and the
    // director then reads that record.
    SubTutorialFlow() {
        CompleteMainChain();
        TutorialManager::SetCurTutorial(false);
    }
    // Matches the full text of a call at any position, so it says nothing about order or count.
    bool Called(const std::string& call) const { return std::find(lobby_.calls.begin(), lobby_.calls.end(), call) != lobby_.calls.end(); }
    bool HudCalled(const std::string& call) const { return std::find(hud_.calls.begin(), hud_.calls.end(), call) != hud_.calls.end(); }
};

// Each lobby entry after a new chapter opens that chapter's content: the icon unlocks the moment its
// animation has flown to it, before the tutorial is recorded.
TEST_F(SubTutorialFlow, ContentIconsUnlockChapterByChapter) {
    // What one chapter opens: the icons that must change from locked to unlocked, the taps its
    // unlock panel takes, and whether a narration step follows. The two counts can differ: chapter
    // 8 takes two taps but has one icon to check.
    struct Opening {
        int chapter;
        std::vector<ContentIconType> icons;
        int unlocks;
        bool narration;
    };
    for (const Opening& opening : {Opening{2, {ContentIconType::Summon}, 1, false}, Opening{3, {ContentIconType::CharacterInfo}, 1, false},
                                   Opening{4, {ContentIconType::Shop}, 1, false}, Opening{5, {ContentIconType::Quest}, 1, false},
                                   Opening{6, {ContentIconType::Bag, ContentIconType::Event}, 2, false},
                                   Opening{7, {ContentIconType::Patrol}, 1, true}, Opening{8, {ContentIconType::Map}, 2, false}}) {
        ClearChapters(opening.chapter);
        // The chapter is already cleared here and the icon is still locked, which shows that the
        // unlock comes from the played tutorial and not from the clear.
        for (ContentIconType icon : opening.icons) EXPECT_TRUE(UIContentIcon::IsLockedNow(icon)) << opening.chapter;
        EnterLobby();
        for (int unlock = 0; unlock < opening.unlocks; ++unlock) {
            EXPECT_TRUE(Shows("TutorialCanvas/Unlock")) << opening.chapter;
            ASSERT_TRUE(TapUnlock());
        }
        if (opening.narration) {
            // The narration tap is still to come, so the icon opens while its tutorial is running.
            EXPECT_FALSE(UIContentIcon::IsLockedNow(ContentIconType::Patrol));
            ASSERT_TRUE(TapStep());
        }
        for (ContentIconType icon : opening.icons) EXPECT_FALSE(UIContentIcon::IsLockedNow(icon)) << opening.chapter;
        // Nothing may be left running, because a started tutorial would hold off the one due on
        // the next entry.
        EXPECT_FALSE(TutorialManager::IsSubTutorialStarted()) << opening.chapter;
    }
    // Seven openings give eight records. RepeatLevelUp_1 is never played: with five chapters
    // cleared its time has passed, so that entry records it silently before the quest opening. Bag
    // and Event share the single ContentsOpenEvent record.
    EXPECT_EQ(records_.sub, (std::vector<std::string>{"ContentsOpenSummon", "ContentsOpenCharacterInfo", "ContentsOpenShop", "RepeatLevelUp_1",
                                                      "ContentsOpenQuest", "ContentsOpenEvent", "ContentsOpenPatrol", "ContentsOpenBM"}));
    EXPECT_TRUE(Called("RefreshAttendance"));
}

TEST_F(SubTutorialFlow, TheBagOpensBeforeTheEventIconWithinOneTutorial) {
    ClearChapters(6);
    // Marks the earlier openings as done, leaving ContentsOpenEvent as the one to play with six
    // chapters cleared.
    MyInfo::CompletedSubTutorials() = {SubTutorialType::ContentsOpenSummon, SubTutorialType::ContentsOpenCharacterInfo,
                                     SubTutorialType::ContentsOpenShop, SubTutorialType::ContentsOpenQuest};
    EnterLobby();
    ASSERT_TRUE(TapUnlock());
    EXPECT_FALSE(UIContentIcon::IsLockedNow(ContentIconType::Bag));
    EXPECT_TRUE(UIContentIcon::IsLockedNow(ContentIconType::Event));
    EXPECT_EQ(TextAt("TutorialCanvas/Unlock/Desc"), "Events");
}

TEST_F(SubTutorialFlow, OnlyTheFirstDueUnlockPlaysOnALobbyEntry) {
    ClearChapters(4);
    EnterLobby();
    // Summon and hero info passed silently; the shop plays; the later kinds wait for their chapters.
    EXPECT_EQ(records_.sub, (std::vector<std::string>{"ContentsOpenSummon", "ContentsOpenCharacterInfo"}));
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubTutorialType::ContentsOpenShop);
    // The quest opening becomes due while the shop one is still playing. Ending the shop tutorial
    // must not chain into it; it waits for the next lobby entry.
    ClearChapters(5);
    ASSERT_TRUE(TapUnlock());
    EXPECT_EQ(records_.sub.back(), "ContentsOpenShop");
    EXPECT_FALSE(TutorialManager::IsSubTutorialStarted());
    EnterLobby();
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubTutorialType::ContentsOpenQuest);
}

TEST_F(SubTutorialFlow, TheRuneTutorialPlaysWhenThePartsOneDeclines) {
    ClearChapters(3);
    MyInfo::Runes().Set(1, std::make_shared<QARVO::Model::DB::Rune>("Eq_Rune_Attack_Std"));
    // EquipParts needs four cleared chapters and has three, so this request is dropped without a
    // trace and the rune request right after it finds the director free.
    TutorialManager::StartSubTutorial(SubTutorialType::EquipParts);
    TutorialManager::StartSubTutorial(SubTutorialType::EquipRune);
    ASSERT_TRUE(TutorialManager::IsSubTutorialStarted());
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubTutorialType::EquipRune);
    // A started sub tutorial holds off every other request.
    ClearChapters(4);
    // With four chapters cleared EquipParts would now be allowed to start, so only the running
    // rune tutorial can be what stops it.
    TutorialManager::StartSubTutorial(SubTutorialType::EquipParts);
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubTutorialType::EquipRune);
}

TEST_F(SubTutorialFlow, EachAddedPartClearsOneCombineStep) {
    ClearChapters(3);
    TutorialManager::StartSubTutorial(SubTutorialType::CharacterLevelUp);
    ASSERT_TRUE(TapStep());
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->CurStep(), Sub::CharacterLevelUp_LevelUpButton);
    // Steps of other scripts, and of none, change nothing.
    TutorialManager::ClearSubStep(QARVO::Lobby::SubTutorialStepHelper::PartsRankUpSteps(), true);
    TutorialManager::ClearSubStep("ChapterAutoRePlay_AutoNextButton", true);
    // A name that matches no step is ignored; it must not fall back to clearing the current one.
    TutorialManager::ClearSubStep("NoSuchStep", true);
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->CurStep(), Sub::CharacterLevelUp_LevelUpButton);
}

TEST_F(SubTutorialFlow, TheReviewIsAskedForOnceAndRecordedAtOnce) {
    ClearChapters(20);
    EnterLobby();
    EXPECT_EQ(std::count(lobby_.calls.begin(), lobby_.calls.end(), "RequestReview"), 1);
    // Being first in the list shows that the review is recorded ahead of the older openings, which
    // twenty cleared chapters have long passed.
    EXPECT_EQ(records_.sub.front(), "StarReview");
    EnterLobby();
    EXPECT_EQ(std::count(lobby_.calls.begin(), lobby_.calls.end(), "RequestReview"), 1);
}

TEST_F(SubTutorialFlow, ATrialStopsPlayTimeTellsItsStoryAndSpawnsItsHero) {
    ClearChapters(7);
    // These four are also considered when a battle loads, and with seven chapters cleared their
    // time has passed. Marking them as done keeps them out of the records, so that the trial is
    // the one tutorial in play.
    MyInfo::CompletedSubTutorials() = {SubTutorialType::IngameFeverMode, SubTutorialType::InGameAutoSkill, SubTutorialType::IngameCharacter29Trial,
                                     SubTutorialType::IngameCharacter5Trial};
    LoadBattle("Chapter_8");
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    EXPECT_TRUE(HudCalled("CancelAutoNext"));
    // The third tap ends the story; the spawn and the return of play time are checked only after
    // it.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(TapStep());
    EXPECT_TRUE(HudCalled("Spawn 9 rank 0 level 15"));
    EXPECT_FALSE(PlayTimeInfo::StopTime);
    EXPECT_EQ(records_.sub.back(), "IngameCharacter9Trial");
}

TEST_F(SubTutorialFlow, ATrialLeftWithItsBattleEndsWithoutASpawnAndHoldsOffOtherRequests) {
    ClearChapters(5);
    MyInfo::CompletedSubTutorials() = {SubTutorialType::IngameFeverMode, SubTutorialType::InGameAutoSkill};
    LoadBattle("Chapter_1");
    ASSERT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubTutorialType::IngameCharacter29Trial);
    // Imitates leaving the battle in the middle of the trial: the HUD goes first, then the context
    // changes to the lobby.
    TutorialManager::SetBattleHud(nullptr);
    context_ = GameContextType::Lobby;
    ClearChapters(6);
    // Six cleared chapters make the event opening due, yet the unfinished trial still holds the
    // director.
    TutorialManager::StartLobbyMainSubTutorial();
    EXPECT_EQ(TutorialManager::CurrentSubTutorial()->Type(), SubTutorialType::IngameCharacter29Trial);
    for (int step = 0; step < 2; ++step) ASSERT_TRUE(TapStep());
    // No recorded call may begin with "Spawn". The recorder belongs to the fixture, so it can
    // still be read after the director has let go of the HUD.
    EXPECT_TRUE(std::none_of(hud_.calls.begin(), hud_.calls.end(), [](const std::string& call) { return call.rfind("Spawn", 0) == 0; }));
    EXPECT_EQ(records_.sub.back(), "IngameCharacter29Trial");
}

TEST_F(SubTutorialFlow, TheFeverTutorialPointsAtTheGaugeThenAtTheGivenSkill) {
    ClearChapters(2);
    LoadBattle("Chapter_3");
    EXPECT_EQ(Pointed(), "FeverGauge");
    ASSERT_TRUE(TapStep());
    EXPECT_EQ(Pointed(), "SkillButton");
    ASSERT_TRUE(TapStep());
    // The third step raises nothing, so the pointer must have left the skill button.
    EXPECT_EQ(Pointed(), "");
    ASSERT_TRUE(TapStep());
    EXPECT_EQ(records_.sub, std::vector<std::string>{"IngameFeverMode"});
    EXPECT_FALSE(PlayTimeInfo::StopTime);
}

}  // namespace
