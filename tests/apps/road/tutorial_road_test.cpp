/*
 * Plays the opening of a new account through the running game and then checks what was stored. One
 * test walks a fixed path: the first lobby entry, the world story, the first battle, its result
 * popup, the hero unlock and the lobby again. ReadTutorialsUntil drives much of it, polling a
 * condition frame by frame and tapping the narration button that is shown. Each stage starts from
 * the state the previous one left, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "battle/view/result/game_result_popup.h"
#include "cloud/tabulon_manager.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_node.h"
#include "player/my_info/my_info.h"
#include "road_fixture.h"
#include "road_screens.h"

namespace tutorial_road_test {
namespace {

using road_test::LobbyShown;
using road_test::ResultPopup;
using road_test::RoadFixture;
using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::TutorialManager;
using QARVO::Play::View::InGameResult::GameResultPopup;

constexpr const char* kStepButton = "TutorialCanvas/Tutorial/StepButton";
constexpr const char* kFrontStepButton = "TutorialCanvas/Tutorial/FrontStepButton";

// Polled while scenes change, so a manager or scene context that does not exist yet counts as not
// being in battle instead of being dereferenced.
bool InBattle() {
    GameManager* manager = GameManager::Existing();
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::GamePlay;
}


// begin and end come from separate calls, so this relies on CompletedTutorials handing out the
// same container each time, not a fresh copy.
bool Completed(TutorialType type) {
    return std::find(MyInfo::CompletedTutorials().begin(), MyInfo::CompletedTutorials().end(), type) != MyInfo::CompletedTutorials().end();
}

std::string CompletedNames() {
    std::string names;
    for (TutorialType type : MyInfo::CompletedTutorials()) names += platform::EnumToString(type) + " ";
    return names;
}

// A node that exists but is inactive in the hierarchy counts as not shown, so the reading loop
// does not tap a hidden button.
platform::SceneObject* Shown(const char* path) {
    platform::SceneObject* node = platform::FindNodeInScene(path);
    return node && node->ActiveInHierarchy() ? node : nullptr;
}

// The result points into the given vector, so the caller has to keep that vector alive and
// unchanged while using it; a temporary would leave the pointer dangling. Null means no document
// has the id.
const platform::Document* FindById(const std::vector<platform::Document>& documents, const std::string& id) {
    for (const platform::Document& document : documents) {
        if (document.Id() == id) return &document;
    }
    return nullptr;
}

// Asserted before Find's result is dereferenced, since Find gives null for a missing field.
bool HasField(const platform::Document& document, const char* field) { return document.Find(field) != nullptr; }

// A new account with the tutorials on, read through as a player would: every narration is tapped on
// as soon as its button shows.
class TutorialRoad : public RoadFixture {
protected:
    template <class Condition>
    bool ReadTutorialsUntil(Condition done, std::chrono::seconds seconds) {
        // The limit is real time on a steady clock, not game time, so a slow machine plays fewer
        // frames before it runs out.
        const auto limit = std::chrono::steady_clock::now() + seconds;
        while (!done() && std::chrono::steady_clock::now() < limit) {
            // At most one button is tapped per frame, and the front one wins when both are shown.
            if (platform::SceneObject* front = Shown(kFrontStepButton)) Tap(*front);
            else if (platform::SceneObject* step = Shown(kStepButton)) Tap(*step);
            driver_->AdvanceFrames(1);
        }
        // Asked once more, because the condition may have come true in the very frame in which the
        // time ran out; done must therefore bear repeated calls.
        return done();
    }
};

TEST_F(TutorialRoad, ANewAccountPlaysTheMainChainThroughTheFirstBattleAndTheLobbyStoresItsDailyRecordsAndProfile) {
    Start(true);
    // The first lobby entry starts the world story, without a tap on anything else.
    ASSERT_TRUE(RunUntilSoon([] { return InLobby() && TutorialManager::IsTutorialStarted(); }, std::chrono::seconds(180)))
        << "the main chain did not start on the first lobby entry";
    EXPECT_EQ(TutorialManager::CurrentTutorialType(), TutorialType::FirstWorldDesc);

    // Read through, it starts the first stage's battle.
    ASSERT_TRUE(ReadTutorialsUntil(InBattle, std::chrono::seconds(120))) << "the world story did not lead into the battle";
    EXPECT_EQ(GameManager::Instance().GamePlayContext().Data().MapDetailId, "Chapter_1");
    EXPECT_TRUE(Completed(TutorialType::FirstWorldDesc));

    // The battle explains itself as it goes, and ends in its result.
    ASSERT_TRUE(ReadTutorialsUntil([] { return ResultPopup() != nullptr; }, std::chrono::seconds(300))) << "no result popup";
    for (TutorialType type : {TutorialType::InGameDesc, TutorialType::InGameTimerDesc, TutorialType::InGameSkillUse, TutorialType::InGameUltSkillUse}) {
        EXPECT_TRUE(Completed(type)) << platform::EnumToString(type) << " was not played in the first battle; played: " << CompletedNames();
    }
    GameResultPopup* result = ResultPopup();
    // The popup exists before it can be used: its animation must have ended and its button group
    // must have reached full alpha before the lobby button is tapped.
    ASSERT_TRUE(ReadTutorialsUntil([result] { return !result->IsPlaying() && result->ButtonGroup() && result->ButtonGroup()->Alpha() >= 1; },
                                   std::chrono::seconds(60)))
        << "the result popup offered no buttons";
    ASSERT_NE(result->LobbyButton(), nullptr);
    ASSERT_TRUE(Tap(result->LobbyButton()->Owner()));
    // The first clear's souls unlock the second hero, whom the next tutorial places in the party.
    ASSERT_TRUE(CloseHeroUnlock("2", std::chrono::seconds(120))) << "the unlock of the second hero did not close";
    ASSERT_TRUE(ReadTutorialsUntil(LobbyShown, std::chrono::seconds(120))) << "not back in the lobby";

    // The store holds the chain's progress, the daily and weekly quest records, the public profile and
    // the battle-power ranking entry.
    const std::vector<platform::Document> tutorials = Stored("Tutorial");
    const platform::Document* chain = FindById(tutorials, "Tutorial");
    ASSERT_NE(chain, nullptr) << "the main chain's progress is not stored";
    ASSERT_TRUE(HasField(*chain, "CompleteTutorials"));
    std::vector<std::string> stored;
    for (const platform::Value& name : chain->Find("CompleteTutorials")->AsArray()) stored.push_back(name.AsString());
    // The comparison goes one way: each tutorial completed in memory must be in the store, while
    // extra stored names would pass.
    for (TutorialType type : MyInfo::CompletedTutorials()) {
        EXPECT_NE(std::find(stored.begin(), stored.end(), platform::EnumToString(type)), stored.end()) << platform::EnumToString(type) << " is not stored";
    }
    std::vector<std::string> timeRewards;
    for (const platform::Document& record : Stored("TimeReward")) timeRewards.push_back(record.Id());
    for (const char* record : {"DailyQuest", "WeeklyQuest"}) {
        EXPECT_NE(std::find(timeRewards.begin(), timeRewards.end(), record), timeRewards.end()) << "no " << record << " reset record";
    }
    const auto& tabulon = QARVO::Server::TabulonManager::Instance();
    const std::string account = std::to_string(MyInfo::OidAccount());
    ASSERT_TRUE(tabulon.FriendColRef && tabulon.RankingColRef);
    const auto profile = StoredAt(tabulon.FriendColRef->Document(account));
    ASSERT_TRUE(profile.has_value()) << "no public profile";
    ASSERT_TRUE(HasField(*profile, "AuthOidAccount"));
    EXPECT_EQ(profile->Find("AuthOidAccount")->AsString(), MyInfo::AuthOidAccount());
    ASSERT_TRUE(HasField(*profile, "Characters"));
    EXPECT_FALSE(profile->Find("Characters")->AsArray().empty()) << "the profile shows no party";
    // The entry's path is the Season document, a collection named after the season number, then
    // the account: season 3 and account 42 give Season, 3, 42.
    const auto ranking =
        StoredAt(tabulon.RankingColRef->Document("Season").Collection(std::to_string(MyInfo::WeeklyRankingSeason())).Document(account));
    ASSERT_TRUE(ranking.has_value()) << "no battle-power ranking entry for season " << MyInfo::WeeklyRankingSeason();
    ASSERT_TRUE(HasField(*ranking, "BattlePower"));
    EXPECT_GT(ranking->Find("BattlePower")->AsInteger(), 0);
}

}  // namespace
}  // namespace tutorial_road_test
