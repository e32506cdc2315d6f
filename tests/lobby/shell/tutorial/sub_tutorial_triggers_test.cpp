/*
 * Checks, for one sub tutorial at a time, whether a request makes it play, records it without
 * playing, or leaves it waiting. A table describes the player's progress, the context and the
 * expected outcome; the parameterized test turns a row into MyInfo, lobby and context state, sends
 * a single StartSubTutorial request and reads the director and the records. The gate test runs the
 * same table with the main chain still open and expects that nothing starts. The state has to be
 * complete before the request, since the conditions are judged at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "player/db/progress.h"
#include "player/db/rune.h"
#include "services/internal/progress_key.h"
#include "tutorial_fixture.h"

namespace {

// Plays means started and not yet recorded. Records means the tutorial is written down as
// completed without being left running, so it will not come up again. Waits means neither, so a
// later request can still start it.
enum class Outcome { Plays, Records, Waits };

// A player's situation and what one request for the given kind must do in it. The name also
// becomes the test's name.
struct TriggerCase {
    const char* name;
    SubTutorialType kind;
    GameContextType context;
    int chaptersCleared;
    // Maps cleared besides the chapters, such as Dungeon5_1, which turns the Dungeon5 opening at
    // 13 chapters from Plays into Records.
    std::vector<const char*> otherClears;
    // Becomes the selected map. Trials tied to a stage compare against it: with seven chapters
    // cleared, Trial9 plays on Chapter_8 and waits on Chapter_7.
    const char* playedMap;
    // Runs after the clears and just before the context is set, for conditions that map clears
    // cannot express, such as a lost auto-play or a disabled sweep.
    std::function<void(RecordingTutorialLobby&)> setup;
    Outcome outcome;
};

// Rows without special conditions still need a callable, because calling an empty std::function
// throws.
void NoSetup(RecordingTutorialLobby&) {}
// The repeat level-up tutorials depend on this result: with four chapters cleared the first one
// plays after a failed auto-play and waits without one.
void AutoPlayFailed(RecordingTutorialLobby&) { MyInfo::AutoPlayType() = AutoPlayType::Fail; }
// Owning a single rune is the whole condition for EquipRune, which plays even with no chapter
// cleared.
void OwnARune(RecordingTutorialLobby&) { MyInfo::Runes().Set(1, std::make_shared<QARVO::Model::DB::Rune>("Eq_Rune_Attack_Std")); }
// Stores a progress entry with the value 1. It stands for something the player has already done,
// so the matching tutorial is recorded instead of played.
void Progress(const std::string& key) { MyInfo::Progresses().Set(key, std::make_shared<QARVO::Model::DB::Progress>(key, 1)); }

// The context is part of the condition. Summon plays in the lobby with two chapters cleared but
// waits in battle, while the fever tutorial with the same two chapters plays in battle and waits
// in the lobby.
constexpr GameContextType kLobby = GameContextType::Lobby;
constexpr GameContextType kBattle = GameContextType::GamePlay;
using K = SubTutorialType;

// Shared by the parameterized suite and the gate test, so a row added here is checked with the
// main chain done and again with it open. The static local is built on the first call and handed
// out by reference.
const std::vector<TriggerCase>& TriggerCases() {
    // Rows sit on both sides of a limit where they can. Summon waits with one chapter cleared,
    // plays with two and is recorded with three. Other kinds stay open for longer: the nickname
    // tutorial plays at 6 and is recorded at 100, and auto-play does the same at 30 and 100. When
    // a limit changes, the rows around it have to move together. The names must stay unique, as
    // they become test names.
    static const std::vector<TriggerCase> cases = {
        {"SummonBeforeItsChapter", K::ContentsOpenSummon, kLobby, 1, {}, "", NoSetup, Outcome::Waits},
        {"SummonAtItsChapter", K::ContentsOpenSummon, kLobby, 2, {}, "", NoSetup, Outcome::Plays},
        {"SummonPassed", K::ContentsOpenSummon, kLobby, 3, {}, "", NoSetup, Outcome::Records},
        {"SummonNotInBattle", K::ContentsOpenSummon, kBattle, 2, {}, "Chapter_3", NoSetup, Outcome::Waits},
        {"CharacterInfoAtItsChapter", K::ContentsOpenCharacterInfo, kLobby, 3, {}, "", NoSetup, Outcome::Plays},
        {"CharacterInfoPassed", K::ContentsOpenCharacterInfo, kLobby, 4, {}, "", NoSetup, Outcome::Records},
        {"ShopAtItsChapter", K::ContentsOpenShop, kLobby, 4, {}, "", NoSetup, Outcome::Plays},
        {"ShopPassed", K::ContentsOpenShop, kLobby, 5, {}, "", NoSetup, Outcome::Records},
        {"QuestAtItsChapter", K::ContentsOpenQuest, kLobby, 5, {}, "", NoSetup, Outcome::Plays},
        {"QuestPassed", K::ContentsOpenQuest, kLobby, 6, {}, "", NoSetup, Outcome::Records},
        {"EventAtItsChapter", K::ContentsOpenEvent, kLobby, 6, {}, "", NoSetup, Outcome::Plays},
        {"EventPassed", K::ContentsOpenEvent, kLobby, 7, {}, "", NoSetup, Outcome::Records},
        {"PatrolAtItsChapter", K::ContentsOpenPatrol, kLobby, 7, {}, "", NoSetup, Outcome::Plays},
        {"PatrolPassed", K::ContentsOpenPatrol, kLobby, 8, {}, "", NoSetup, Outcome::Records},
        {"ModesAtItsChapter", K::ContentsOpenBM, kLobby, 8, {}, "", NoSetup, Outcome::Plays},
        {"ModesPassed", K::ContentsOpenBM, kLobby, 9, {}, "", NoSetup, Outcome::Records},
        {"Dungeon5BeforeItsChapter", K::ContentsOpenDungeon5, kLobby, 12, {}, "", NoSetup, Outcome::Waits},
        {"Dungeon5AtItsChapter", K::ContentsOpenDungeon5, kLobby, 13, {}, "", NoSetup, Outcome::Plays},
        {"Dungeon5Played", K::ContentsOpenDungeon5, kLobby, 13, {"Dungeon5_1"}, "", NoSetup, Outcome::Records},
        {"Dungeon2AtItsChapter", K::ContentsOpenDungeon2, kLobby, 28, {}, "", NoSetup, Outcome::Plays},
        {"Dungeon4AtItsChapter", K::ContentsOpenDungeon4, kLobby, 38, {}, "", NoSetup, Outcome::Plays},
        {"Dungeon3BeforeItsChapter", K::ContentsOpenDungeon3, kLobby, 47, {}, "", NoSetup, Outcome::Waits},
        {"Dungeon3AtItsChapter", K::ContentsOpenDungeon3, kLobby, 48, {}, "", NoSetup, Outcome::Plays},
        {"RepeatLevelUpAfterALoss", K::RepeatLevelUp_1, kLobby, 4, {}, "", AutoPlayFailed, Outcome::Plays},
        {"RepeatLevelUpWithoutALoss", K::RepeatLevelUp_1, kLobby, 4, {}, "", NoSetup, Outcome::Waits},
        {"RepeatLevelUpPassed", K::RepeatLevelUp_1, kLobby, 5, {}, "", AutoPlayFailed, Outcome::Records},
        {"SecondRepeatLevelUpOnItsStage", K::RepeatLevelUp_2, kLobby, 9, {}, "Chapter_10", AutoPlayFailed, Outcome::Plays},
        {"SecondRepeatLevelUpElsewhere", K::RepeatLevelUp_2, kLobby, 9, {}, "Chapter_9", AutoPlayFailed, Outcome::Waits},
        {"SecondRepeatLevelUpPassed", K::RepeatLevelUp_2, kLobby, 10, {}, "Chapter_10", AutoPlayFailed, Outcome::Records},
        {"NickNameTooEarly", K::ChangeNickName, kLobby, 5, {}, "", NoSetup, Outcome::Waits},
        {"NickNameAtItsChapter", K::ChangeNickName, kLobby, 6, {}, "", NoSetup, Outcome::Plays},
        {"NickNamePassed", K::ChangeNickName, kLobby, 100, {}, "", NoSetup, Outcome::Records},
        {"ChallengeOpen", K::ChallengeOpen, kLobby, 0, {}, "", NoSetup, Outcome::Plays},
        {"ChallengeAlreadyPlayed", K::ChallengeOpen, kLobby, 0, {}, "",
         [](RecordingTutorialLobby&) { Progress(QARVO::Server::ProgressKey::GetMapClearKeys(MapGroupType::Raid)); }, Outcome::Records},
        {"ChapterOpen", K::ChapterOpen, kLobby, 0, {}, "", NoSetup, Outcome::Plays},
        {"ChapterOpenPassed", K::ChapterOpen, kLobby, 100, {}, "", NoSetup, Outcome::Records},
        {"SweepEnabled", K::InGameSweep, kLobby, 0, {}, "", NoSetup, Outcome::Plays},
        {"SweepDisabled", K::InGameSweep, kLobby, 0, {}, "", [](RecordingTutorialLobby& lobby) { lobby.sweepBlocked = true; }, Outcome::Waits},
        {"ExchangeShop", K::ExchangeShop, kLobby, 0, {}, "", NoSetup, Outcome::Plays},
        {"ExchangeShopNotInBattle", K::ExchangeShop, kBattle, 0, {}, "Chapter_1", NoSetup, Outcome::Waits},
        {"RuneCarvingShown", K::RuneCarving, kLobby, 0, {}, "", [](RecordingTutorialLobby& lobby) { lobby.runeCarving = true; }, Outcome::Plays},
        {"RuneCarvingHidden", K::RuneCarving, kLobby, 0, {}, "", NoSetup, Outcome::Waits},
        {"AmplifyingTooEarly", K::EquipmentAmplifying, kLobby, 49, {}, "", NoSetup, Outcome::Waits},
        {"AmplifyingAtItsChapter", K::EquipmentAmplifying, kLobby, 50, {}, "", NoSetup, Outcome::Plays},
        {"LevelUpTooEarly", K::CharacterLevelUp, kLobby, 2, {}, "", NoSetup, Outcome::Waits},
        {"LevelUpAtItsChapter", K::CharacterLevelUp, kLobby, 3, {}, "", NoSetup, Outcome::Plays},
        {"LevelUpAlreadyDone", K::CharacterLevelUp, kLobby, 3, {}, "", [](RecordingTutorialLobby&) { Progress("LevelUp_Char"); }, Outcome::Records},
        {"EquipPartsTooEarly", K::EquipParts, kLobby, 3, {}, "", NoSetup, Outcome::Waits},
        {"EquipPartsAtItsChapter", K::EquipParts, kLobby, 4, {}, "", NoSetup, Outcome::Plays},
        {"EquipRune", K::EquipRune, kLobby, 0, {}, "", OwnARune, Outcome::Plays},
        {"EquipRuneWithoutARune", K::EquipRune, kLobby, 0, {}, "", NoSetup, Outcome::Waits},
        {"CharacterSelectTooEarly", K::CharacterSelectInPartsEquip, kLobby, 19, {}, "", NoSetup, Outcome::Waits},
        {"CharacterSelectAtItsChapter", K::CharacterSelectInPartsEquip, kLobby, 20, {}, "", NoSetup, Outcome::Plays},
        {"RankUpWithNothingToCombine", K::PartsRankUp, kLobby, 8, {}, "", NoSetup, Outcome::Waits},
        {"HardModeStillClosed", K::OpenHardMode, kLobby, 10, {}, "", NoSetup, Outcome::Waits},
        {"SanctuaryTooEarly", K::SanctuaryOpen, kLobby, 99, {}, "", NoSetup, Outcome::Waits},
        {"SanctuaryAtItsChapter", K::SanctuaryOpen, kLobby, 100, {}, "", NoSetup, Outcome::Plays},
        {"RiftAtItsChapter", K::RiftOpen, kLobby, 50, {}, "", NoSetup, Outcome::Plays},
        {"DungeonTooEarly", K::DungeonOpen, kLobby, 7, {}, "", NoSetup, Outcome::Waits},
        {"DungeonAtItsChapter", K::DungeonOpen, kLobby, 8, {}, "", NoSetup, Outcome::Plays},
        {"DungeonPlayed", K::DungeonOpen, kLobby, 8, {"Dungeon1_1"}, "", NoSetup, Outcome::Records},
        {"AutoPlayTooEarly", K::ChapterAutoPlay, kLobby, 29, {}, "", NoSetup, Outcome::Waits},
        {"AutoPlayAtItsChapter", K::ChapterAutoPlay, kLobby, 30, {}, "", NoSetup, Outcome::Plays},
        {"AutoPlayPassed", K::ChapterAutoPlay, kLobby, 100, {}, "", NoSetup, Outcome::Records},
        {"ReviewTooEarly", K::StarReview, kLobby, 19, {}, "", NoSetup, Outcome::Waits},
        // The review is asked for and the tutorial is recorded within the same request.
        {"ReviewAtItsChapter", K::StarReview, kLobby, 20, {}, "", NoSetup, Outcome::Records},
        {"ReviewPassed", K::StarReview, kLobby, 50, {}, "", NoSetup, Outcome::Records},
        {"FeverTooEarly", K::IngameFeverMode, kBattle, 1, {}, "Chapter_2", NoSetup, Outcome::Waits},
        {"FeverAtItsChapter", K::IngameFeverMode, kBattle, 2, {}, "Chapter_3", NoSetup, Outcome::Plays},
        {"FeverNotInTheLobby", K::IngameFeverMode, kLobby, 2, {}, "", NoSetup, Outcome::Waits},
        {"FeverPassed", K::IngameFeverMode, kBattle, 3, {}, "Chapter_4", NoSetup, Outcome::Records},
        {"AutoSkillAtItsChapter", K::InGameAutoSkill, kBattle, 3, {}, "Chapter_4", NoSetup, Outcome::Plays},
        {"AutoSkillPassed", K::InGameAutoSkill, kBattle, 4, {}, "Chapter_5", NoSetup, Outcome::Records},
        {"Trial9OnItsStage", K::IngameCharacter9Trial, kBattle, 7, {}, "Chapter_8", NoSetup, Outcome::Plays},
        {"Trial9OnAnotherStage", K::IngameCharacter9Trial, kBattle, 7, {}, "Chapter_7", NoSetup, Outcome::Waits},
        {"Trial9Replayed", K::IngameCharacter9Trial, kBattle, 8, {}, "Chapter_8", NoSetup, Outcome::Records},
        {"Trial18OnItsStage", K::IngameCharacter18Trial, kBattle, 12, {}, "Chapter_13", NoSetup, Outcome::Plays},
        {"Trial25OnItsStage", K::IngameCharacter25Trial, kBattle, 15, {}, "Chapter_16", NoSetup, Outcome::Plays},
        {"Trial6OnItsStage", K::IngameCharacter6Trial, kBattle, 18, {}, "Chapter_19", NoSetup, Outcome::Plays},
        {"Trial12OnItsStage", K::IngameCharacter12Trial, kBattle, 22, {}, "Chapter_23", NoSetup, Outcome::Plays},
        {"Trial11OnItsStage", K::IngameCharacter11Trial, kBattle, 25, {}, "Chapter_26", NoSetup, Outcome::Plays},
        {"Trial29TooEarly", K::IngameCharacter29Trial, kBattle, 4, {}, "Chapter_5", NoSetup, Outcome::Waits},
        {"Trial29OnAnyStage", K::IngameCharacter29Trial, kBattle, 5, {}, "Chapter_2", NoSetup, Outcome::Plays},
        {"Trial29Passed", K::IngameCharacter29Trial, kBattle, 6, {}, "Chapter_2", NoSetup, Outcome::Records},
        {"Trial5OnAnyStage", K::IngameCharacter5Trial, kBattle, 6, {}, "Chapter_1", NoSetup, Outcome::Plays},
        {"Trial5Passed", K::IngameCharacter5Trial, kBattle, 7, {}, "Chapter_1", NoSetup, Outcome::Records},
        {"StoryDungeonInItsBattle", K::StoryDungeon1, kBattle, 8, {}, "Dungeon1_1", NoSetup, Outcome::Plays},
        {"StoryDungeonInTheLobby", K::StoryDungeon1, kLobby, 8, {}, "Dungeon1_1", NoSetup, Outcome::Waits},
        {"StoryDungeonPlayed", K::StoryDungeon1, kBattle, 8, {"Dungeon1_1"}, "Dungeon1_1", NoSetup, Outcome::Records},
        {"LobbyNarrationHasNoScript", K::LobbyCharacter12Narration, kLobby, 30, {}, "", NoSetup, Outcome::Waits},
        {"LaterStoryDungeonHasNoScript", K::StoryDungeon2, kBattle, 30, {}, "Dungeon2_1", NoSetup, Outcome::Waits},
    };
    return cases;
}

// Adds the table row to the tutorial fixture; each row gets a new fixture object and so its own
// lobby and records recorders.
class SubTutorialTrigger : public TutorialFixture, public testing::WithParamInterface<TriggerCase> {};

TEST_P(SubTutorialTrigger, StartsRecordsOrWaitsAsItsConditionsSay) {
    const TriggerCase& row = GetParam();
    // Without a finished main chain the director turns down sub tutorials, and a row expecting
    // Waits would then pass for the wrong reason.
    CompleteMainChain();
    TutorialManager::SetCurTutorial(false);
    ClearChapters(row.chaptersCleared);
    for (const char* map : row.otherClears) Clear({map});
    // Set for lobby rows too, because RepeatLevelUp_2 looks at the stage played last: with nine
    // chapters cleared it plays after Chapter_10 and waits after Chapter_9.
    MyInfo::SelectedMapId() = row.playedMap;
    // Receives the recording lobby so that a row can change what the port reports, for example
    // sweepBlocked or runeCarving.
    row.setup(lobby_);
    context_ = row.context;

    // The one request under test; what follows only reads its effects.
    TutorialManager::StartSubTutorial(row.kind);

    // The kind is compared as well, so another tutorial that happened to be running would not
    // count as success. The started check comes first and keeps Type() from being called on a null
    // tutorial.
    const bool started = TutorialManager::IsSubTutorialStarted() && TutorialManager::CurrentSubTutorial()->Type() == row.kind;
    switch (row.outcome) {
        case Outcome::Plays:
            EXPECT_TRUE(started);
            // An entry here would mean that the tutorial was written down as completed before the
            // player had seen it through.
            EXPECT_TRUE(records_.sub.empty());
            break;
        case Outcome::Records:
            EXPECT_FALSE(TutorialManager::IsSubTutorialStarted());
            // Compares the whole list, so the request must record its own kind once and no other.
            // The review row with 20 chapters cleared ends here too, as it starts and completes
            // within the request.
            EXPECT_EQ(records_.sub, std::vector<std::string>{std::string(platform::EnumName(row.kind))});
            break;
        case Outcome::Waits:
            EXPECT_FALSE(TutorialManager::IsSubTutorialStarted());
            // Not being started is true for Records as well; the empty list is what tells the two
            // outcomes apart.
            EXPECT_TRUE(records_.sub.empty());
            break;
    }
}

// Uses the row's name in place of an index, so a failure reads as Kinds/SubTutorialTrigger with
// SummonPassed at its end. GoogleTest accepts only letters, digits and underscores here and
// rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Kinds, SubTutorialTrigger, testing::ValuesIn(TriggerCases()),
                         [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// Adds nothing to the base fixture, and the test below leaves out CompleteMainChain on purpose of
// its check.
class SubTutorialGate : public TutorialFixture {};

// Goes through the whole table in one test. Rows that would play and rows that would be recorded
// must both come to nothing while the main chain is open.
TEST_F(SubTutorialGate, NothingStartsBeforeTheMainChainIsDone) {
    TutorialManager::SetCurTutorial(false);
    for (const TriggerCase& row : TriggerCases()) {
        // Removes the previous row's clears, since a row with 100 chapters would otherwise decide
        // the ones after it. Runes, progress and auto-play results from earlier rows do stay,
        // which does no harm here because the expected result is the same for each row.
        MyInfo::MapClears().Clear();
        ClearChapters(row.chaptersCleared);
        for (const char* map : row.otherClears) Clear({map});
        MyInfo::SelectedMapId() = row.playedMap;
        row.setup(lobby_);
        context_ = row.context;
        TutorialManager::StartSubTutorial(row.kind);
        // The rows share a single test, so the name in the message is what identifies the failing
        // one.
        EXPECT_FALSE(TutorialManager::IsSubTutorialStarted()) << row.name;
    }
    // Read once after the loop: the list is never emptied in between, so a record left by any row
    // would still be in it.
    EXPECT_TRUE(records_.sub.empty());
}

}  // namespace
