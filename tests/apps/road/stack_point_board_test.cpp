#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/game_manager.h"
#include "battle/view/result/game_result_popup.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/event/event_view_tab.h"
#include "lobby/screens/event/stack_point_event_popup.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_node.h"
#include "road_fixture.h"
#include "road_screens.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/widgets/qv_button.h"

namespace road_test {
namespace {

using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::CharacterPanel::Info::CharacterUnlockPopup;
using QARVO::Lobby::Event::EventPopup;
using QARVO::Lobby::Event::StackPointEventPopup;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Play::View::InGameResult::GameResultPopup;

// The shipped stack-point event: defeated monsters are its points, and its first step asks for 10 of
// them and gives 3000 gold.
constexpr const char* kTally = "6301";
constexpr const char* kTallyPoints = "Event_Kill_Monster_6301";
constexpr const char* kTallyTaken = "StackPoint_6301";
constexpr int32_t kFirstStep = 10;
constexpr int64_t kFirstStepGold = 3000;
constexpr size_t kTallySteps = 7;

StackPointEventPopup* Board() { return platform::GameLoop::Current().GetSceneManager().FindFirst<StackPointEventPopup>(); }
UI::RewardPopup* Rewards() { return platform::GameLoop::Current().GetSceneManager().FindFirst<UI::RewardPopup>(); }

class StackPointBoardRoad : public RoadFixture {
protected:
    // The lobby's event button, then the event's tab: the board opens over the event popup.
    StackPointEventPopup* OpenBoard() {
        platform::SceneObject& lobby = LobbyMain::Instance()->Owner();
        const platform::SceneObject* button = platform::FindNode(lobby, "Main/Icons/Event");
        if (!button) button = platform::FindNode(lobby, "Icons/Event");
        if (!button || !Tap(*button)) {
            ADD_FAILURE() << "no event button in the lobby to tap\n" << LogText();
            return nullptr;
        }
        if (!RunUntilSoon([] { return Events() && !Events()->TabButtons().empty(); })) {
            ADD_FAILURE() << "no event popup with tabs";
            return nullptr;
        }
        const EventViewTab* tally = nullptr;
        for (const EventViewTab* tab : Events()->TabButtons()) tally = tab->EventId() == kTally ? tab : tally;
        if (!tally) {
            ADD_FAILURE() << "the event popup has no tab for the tally";
            return nullptr;
        }
        const platform::SceneObject* tallyButton = platform::FindNode(tally->Owner(), "Button");
        if (!tallyButton || !Tap(*tallyButton)) {
            ADD_FAILURE() << "the tally's tab could not be tapped\n" << LogText();
            return nullptr;
        }
        if (!RunUntilSoon([] { return Board() && Board()->ListDatas().size() == kTallySteps; })) {
            ADD_FAILURE() << "the tally's tab opened no board with its steps";
            return nullptr;
        }
        driver_->AdvanceFrames(2);
        return Board();
    }
    // Closes the board and the event popup under it.
    bool CloseBoard() {
        return RunUntilSoon([this] {
            if (!Events() && !Board()) return true;
            DismissTopPopup();
            driver_->AdvanceFrames(1);
            return false;
        });
    }
    // The player's stored document of a kind under an id; none when it is not stored.
    std::optional<platform::Document> StoredDocument(const std::string& kind, const std::string& id) {
        for (const platform::Document& document : Stored(kind)) {
            if (document.Id() == id) return document;
        }
        return std::nullopt;
    }
    int64_t StoredGold() {
        const auto gold = StoredDocument("Money", "Gold");
        if (!gold) return 0;
        const platform::Value* free = gold->Find("Free");
        const platform::Value* paid = gold->Find("Paid");
        return (free ? free->AsInteger() : 0) + (paid ? paid->AsInteger() : 0);
    }
};

TEST_F(StackPointBoardRoad, ANewAccountClimbsTheTallyByPlayingAndTakesAStepOnce) {
    Start();
    ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180))) << "the lobby was not entered";

    // A new account sees every step from zero, none reached, nothing to claim.
    StackPointEventPopup* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    int32_t start = 0;
    for (const auto& step : board->ListDatas()) {
        EXPECT_EQ(step.MinPoint, start);
        EXPECT_EQ(step.CurPoint, 0);
        EXPECT_FALSE(step.IsRewarded);
        start = step.EventInfo->NeedPoint;
    }
    EXPECT_EQ(board->ListDatas()[0].EventInfo->NeedPoint, kFirstStep);
    const auto* receiveAll = platform::FindNode(board->Owner(), "Panel/ReceiveAll")->GetComponent<UI::QvButton>();
    EXPECT_FALSE(receiveAll->Enabled());
    ASSERT_TRUE(CloseBoard()) << "the board did not close";

    // The first stage, from the lobby's play button to the result and back.
    ASSERT_TRUE(Tap(*platform::FindNode(LobbyMain::Instance()->Owner(), "Play")));
    ASSERT_TRUE(RunUntilSoon([] { return StagePopup() && StagePopup()->PlayBt(); })) << "no stage popup";
    ASSERT_TRUE(Tap(StagePopup()->PlayBt()->Owner()));
    ASSERT_TRUE(RunUntilSoon([] { return ResultPopup() != nullptr; }, std::chrono::seconds(240))) << "no result popup";
    GameResultPopup* result = ResultPopup();
    ASSERT_TRUE(RunUntilSoon([result] { return !result->IsPlaying() && result->ButtonGroup() && result->ButtonGroup()->Alpha() >= 1; }))
        << "the result popup offered no buttons";
    ASSERT_TRUE(Tap(result->LobbyButton()->Owner()));
    ASSERT_TRUE(CloseHeroUnlock("2", std::chrono::seconds(120))) << "the unlock of the second hero did not close";
    ASSERT_TRUE(RunUntilSoon(LobbyShown, std::chrono::seconds(120))) << "not back in the lobby";
    // The clear's souls may unlock more heroes; each unlock is closed as a player would.
    ASSERT_TRUE(RunUntilSoon([this] {
        auto* unlock = platform::GameLoop::Current().GetSceneManager().FindFirst<CharacterUnlockPopup>();
        if (unlock && !TapShownNode(*unlock, "Skip")) TapShownNode(*unlock, "CloseArea");
        return unlock == nullptr && UI::BasePopup::LastPopup() == nullptr;
    }, std::chrono::seconds(120))) << "the lobby did not settle after the battle";

    // The monsters the party defeated are stored as the event's points.
    const auto points = StoredDocument("Progress", kTallyPoints);
    ASSERT_TRUE(points.has_value()) << "the battle stored no points for the tally";
    const int64_t earned = points->Find("Value")->AsInteger();
    ASSERT_GE(earned, kFirstStep) << "the first stage defeats fewer monsters than the first step asks for";

    // The board shows them: the first step reached and claimable.
    board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->ListDatas()[0].CurPoint, earned);
    EXPECT_FALSE(board->ListDatas()[0].IsRewarded);
    platform::SceneObject* cell = platform::FindNode(board->Owner(), "Panel/List/Viewport/Content/StackPointElement_0");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(platform::FindNode(*cell, "Reached")->ActiveSelf());
    receiveAll = platform::FindNode(board->Owner(), "Panel/ReceiveAll")->GetComponent<UI::QvButton>();
    ASSERT_TRUE(receiveAll->Enabled());

    // Claiming shows the reward, stores it and the step taken, and the step shows as taken.
    const int64_t goldBefore = StoredGold();
    ASSERT_TRUE(Tap(receiveAll->Owner()));
    ASSERT_TRUE(RunUntilSoon([] { return Rewards() != nullptr; })) << "no reward popup";
    ASSERT_TRUE(RunUntilSoon([] { return Board() && Board()->ListDatas()[0].IsRewarded; })) << "the first step does not show as taken";
    EXPECT_EQ(Board()->ListDatas().size(), kTallySteps);
    EXPECT_FALSE(Board()->ListDatas()[1].IsRewarded);
    // Gold also comes in with the time played, far less than a step's reward meanwhile.
    const int64_t goldAfter = StoredGold();
    EXPECT_GE(goldAfter, goldBefore + kFirstStepGold);
    EXPECT_LT(goldAfter, goldBefore + 2 * kFirstStepGold);
    const auto taken = StoredDocument("Progress", kTallyTaken);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->Find("RewardedValue")->AsInteger(), kFirstStep);
    // Only the reward popup is dismissed: while it fades out it is off the popup stack, and the popup
    // on top is the board.
    ASSERT_TRUE(RunUntilSoon([this] {
        if (!Rewards()) return true;
        if (UI::BasePopup::LastPopup() == Rewards()) DismissTopPopup();
        driver_->AdvanceFrames(1);
        return false;
    })) << "the reward popup did not close";
    ASSERT_NE(Board(), nullptr) << "the board closed with the reward popup";

    // A second claim gives nothing more.
    EXPECT_FALSE(platform::FindNode(Board()->Owner(), "Panel/ReceiveAll")->GetComponent<UI::QvButton>()->Enabled());
    Tap(*platform::FindNode(Board()->Owner(), "Panel/ReceiveAll"));
    driver_->AdvanceFrames(30);
    EXPECT_EQ(Rewards(), nullptr);
    EXPECT_LT(StoredGold(), goldAfter + kFirstStepGold);
    EXPECT_EQ(StoredDocument("Progress", kTallyTaken)->Find("RewardedValue")->AsInteger(), kFirstStep);
}

}  // namespace
}  // namespace road_test
