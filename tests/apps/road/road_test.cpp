#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/result/game_result_popup.h"
#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_node.h"
#include "player/my_info/my_info.h"
#include "road_fixture.h"
#include "road_screens.h"
#include "services/ingame/game_result.h"
#include "ui/popup/base_popup.h"

namespace road_test {
namespace {

using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::Modes::MapInfoPopup;
using QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel;
using QARVO::Play::View::InGameResult::GameResultPopup;

constexpr const char* kFirstStage = "Chapter_1";
constexpr const char* kSecondStage = "Chapter_2";

// The stored balances by money type.
std::map<std::string, int64_t> Balances(const std::vector<platform::Document>& monies) {
    std::map<std::string, int64_t> balances;
    for (const platform::Document& money : monies) {
        const platform::Value* free = money.Find("Free");
        const platform::Value* paid = money.Find("Paid");
        balances[money.Id()] = (free ? free->AsInteger() : 0) + (paid ? paid->AsInteger() : 0);
    }
    return balances;
}

const platform::Document* FindById(const std::vector<platform::Document>& documents, const std::string& id) {
    for (const platform::Document& document : documents) {
        if (document.Id() == id) return &document;
    }
    return nullptr;
}

UIPlayMainPanel* BattleScreen() { return platform::GameLoop::Current().GetSceneManager().FindFirst<UIPlayMainPanel>(); }

bool InBattle() {
    GameManager* manager = GameManager::Existing();
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::GamePlay;
}

TEST_F(RoadFixture, AFreshAccountPlaysTheFirstStageFromThePlayButtonAndComesBackWithTheResultStored) {
    Start();
    bool attended = false;
    ASSERT_TRUE(SettleInLobby(std::chrono::seconds(180), &attended)) << "the lobby was not entered";
    EXPECT_TRUE(attended) << "the first entry showed no attendance";
    EXPECT_FALSE(Stored("Attendance").empty()) << "the first entry stored no attendance";
    const auto before = Balances(Stored("Money"));
    ASSERT_TRUE(before.contains("Stamina") && before.contains("Gold")) << "a fresh account holds stamina and gold";
    EXPECT_EQ(FindById(Stored("MapClear"), kFirstStage), nullptr) << "a fresh account has cleared nothing";

    // The lobby's play button opens the stage popup on the next stage, priced in stamina.
    const platform::SceneObject* play = platform::FindNode(LobbyMain::Instance()->Owner(), "Play");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(Tap(*play));
    ASSERT_TRUE(RunUntilSoon([] { return StagePopup() && StagePopup()->PlayBt(); })) << "no stage popup";
    MapInfoPopup* popup = StagePopup();
    ASSERT_NE(popup->Stage(), nullptr);
    EXPECT_EQ(popup->Stage()->Key(), kFirstStage);
    ASSERT_NE(popup->PlayBt()->Price(), nullptr);
    const int64_t staminaPrice = popup->PlayBt()->Price()->Price();
    EXPECT_GT(staminaPrice, 0);

    // Its play button enters the battle of that stage.
    ASSERT_TRUE(Tap(popup->PlayBt()->Owner()));
    ASSERT_TRUE(RunUntilSoon(InBattle)) << "the battle was not entered";
    EXPECT_EQ(GameManager::Instance().GamePlayContext().Data().MapDetailId, kFirstStage);
    EXPECT_EQ(GameManager::Instance().GamePlayContext().Data().GameMode, GameModeType::Play);

    // The party fights by itself, on the battle screen, to the result popup.
    ASSERT_TRUE(RunUntilSoon([] { return !LoadingPageShown() && BattleScreen(); })) << "no battle screen";
    ASSERT_TRUE(RunUntilSoon([] { return ResultPopup() != nullptr; }, std::chrono::seconds(240))) << "no result popup";
    GameResultPopup* result = ResultPopup();
    // The popup is made first and handed the result once its template is there.
    ASSERT_TRUE(RunUntilSoon([result] { return !result->Rows().empty() && result->Rows()[0].Get() && result->Rows()[0].Get()->Player(); }))
        << "the result popup shows no party row";
    // The result shown is stored, the stage's price spent with it. The balance is read here, since back
    // in the lobby stamina refills with the time played, and virtual frames run far faster than the clock.
    const int64_t staminaAfterSpending = Balances(Stored("Money")).at("Stamina");
    EXPECT_EQ(staminaAfterSpending, before.at("Stamina") - staminaPrice);
    const ::PlayerResult& fighter = *result->Rows()[0].Get()->Player();
    EXPECT_GT(fighter.PlayerStatisticsInfo.Kill, 0) << fighter.CharacterId << " fought nobody";
    ASSERT_TRUE(RunUntilSoon([result] { return !result->IsPlaying() && result->ButtonGroup() && result->ButtonGroup()->Alpha() >= 1; }))
        << "the result popup offered no buttons";
    ASSERT_NE(result->LobbyButton(), nullptr);
    ASSERT_TRUE(Tap(result->LobbyButton()->Owner()));

    // Back in the lobby, which first unlocks the second hero whose souls the first clear brought.
    ASSERT_TRUE(CloseHeroUnlock("2", std::chrono::seconds(120))) << "the unlock of the second hero did not close";
    ASSERT_TRUE(RunUntilSoon(LobbyShown, std::chrono::seconds(120))) << "not back in the lobby";

    // The lobby's play button has moved on to the next stage.
    EXPECT_TRUE(LobbyMain::Instance()->Owner().ActiveInHierarchy());
    EXPECT_EQ(LobbyMain::Instance()->PlayMapId(), kSecondStage);

    // The store holds the clear and the rewards, as the lobby shows them.
    const std::vector<platform::Document> clears = Stored("MapClear");
    const platform::Document* clear = FindById(clears, kFirstStage);
    ASSERT_NE(clear, nullptr) << "the stage has no clear record";
    ASSERT_NE(clear->Find("RewardedStar"), nullptr);
    EXPECT_GE(clear->Find("RewardedStar")->AsInteger(), 1);
    const auto after = Balances(Stored("Money"));
    EXPECT_GE(after.at("Stamina"), staminaAfterSpending) << "only the refill by time adds to it after the battle";
    const QARVO::StaticData::MapDetailInfo* stage = (*StaticInfo::Instance().MapDetailInfo)[kFirstStage];
    ASSERT_NE(stage, nullptr);
    EXPECT_GE(after.at("Gold"), before.at("Gold") + stage->RewardGold);
    for (const auto& [type, balance] : after) {
        const std::optional<MoneyType> money = platform::EnumParse<MoneyType>(type);
        ASSERT_TRUE(money.has_value()) << type;
        const auto* held = MyInfo::Monies().Find(*money);
        ASSERT_TRUE(held && *held) << type << " is stored but not held";
        EXPECT_EQ((*held)->Value(), balance) << type;
    }

    ASSERT_TRUE(RunUntilSoon([this] { return FindById(Stored("Character"), "2") != nullptr; })) << "the unlocked second hero is not stored";
}

}  // namespace
}  // namespace road_test
