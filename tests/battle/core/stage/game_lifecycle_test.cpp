#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/entities/character_entity.h"
#include "battle/core/result/recording_battle_result_service.h"
#include "battle/core/scene/battle_event_log.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/systems/stage_asset_loader.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/support/stage_fixture.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/scene/game_loop.h"
#include "services/ingame/game_result.h"

namespace {

using QARVO::Play::HeadlessBattle;
using QARVO::Play::GSystem::ActorSystem;
using QARVO::Play::GSystem::GameSystem;

// The log lines that are not the clock's (countdowns, top damage), without the turn count.
std::vector<std::string> Events(const HeadlessBattle& battle) {
    std::vector<std::string> events;
    for (const std::string& line : battle.Log().Lines()) {
        if (line.find("CountDown ") != std::string::npos || line.find("TopDamage") != std::string::npos) continue;
        events.push_back(line.substr(line.find(' ') + 1));
    }
    return events;
}

void RemoveCharacters(HeadlessBattle& battle, int count) {
    auto& actors = battle.World().GetSystem<ActorSystem>();
    std::vector<int32_t> serials;
    for (const auto& [serial, character] : actors.AllCharacters()) serials.push_back(serial);
    for (int i = 0; i < count; ++i) actors.TryRemove(serials[static_cast<size_t>(i)]);
}

// Fails the load of one key.
class FailingAssets : public QARVO::Play::GSystem::IStageAssetLoader {
public:
    explicit FailingAssets(std::string failing) : failing_(std::move(failing)) {}
    platform::Task<void> Load(QARVO::Asset::LabelType /*label*/, std::string key) override {
        loaded.push_back(key);
        if (key == failing_) return platform::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no asset " + key)));
        return platform::Task<void>::CompletedTask();
    }
    std::vector<std::string> loaded;

private:
    std::string failing_;
};

class GameLifecycleTest : public StageTest {
protected:
    // A stage whose one wave spawns one monster that nobody kills, and a stage without waves.
    void SetUp() override {
        StageTest::SetUp();
        AddMonster("m_a");
        AddPattern("pat_one", 1, 0, 0);
        AddWaves("wave_t", {{{"WaveType", "Normal"}, {"CountDown", 60}, {"BigWaveInfos", {{{"MonsterId", "m_a"}, {"WavePatternId", "pat_one"}}}}}});
        AddWaves("wave_empty", nlohmann::ordered_json::array());
        AddStage({{"Id", "Stage_Empty"}, {"GroupType", "Chapter_1"}, {"WaveId", "wave_empty"}});
        Load();
    }
};

TEST_F(GameLifecycleTest, LoadingReportsItsStepsInOrderThenStartsTheGame) {
    auto assets = std::make_shared<FailingAssets>("");
    auto options = Options();
    options.AssetLoader = assets;
    HeadlessBattle battle(options);
    battle.RunFrame();

    EXPECT_EQ(assets->loaded, (std::vector<std::string>{"map_key", "map_object", "map_fx", "area_circle", "area_square", "projectile_circle"}));
    const std::vector<std::string> expected{"Battle Stage_T seed 7", "Loading LoadMap", "Loading LoadMonster", "Loading LoadCharacter",
                                            "Loading LoadTrigger", "Loading LoadEffect", "WaveInitialized wave_t", "ActorSpawn c_a#1",
                                            "ActorSpawn c_b#2", "ActorSpawn c_c#3", "StartGame Stage_T", "Loading Finish"};
    EXPECT_EQ(Events(battle), expected);
}

TEST_F(GameLifecycleTest, AFailedLoadOrGameStartStillFinishesTheLoading) {
    struct Case {
        const char* name;
        const char* failingAsset;
        bool failingMap;
        std::vector<std::string> events;
        const char* logged;
    };
    const std::vector<Case> cases{
        // The loading chain ends at the failed asset; the game still starts.
        {"a map asset fails", "map_object", false,
         {"Battle Stage_T seed 7", "Loading LoadMap", "WaveInitialized wave_t", "ActorSpawn c_a#1", "ActorSpawn c_b#2", "ActorSpawn c_c#3",
          "StartGame Stage_T", "Loading Finish"},
         "no asset map_object"},
        // The game start fails while building the map: no party, but the loading page is told it is done.
        {"the game start fails", "", true,
         {"Battle Stage_T seed 7", "Loading LoadMap", "Loading LoadMonster", "Loading LoadCharacter", "Loading LoadTrigger",
          "Loading LoadEffect", "Loading Finish"},
         "loading ends all the same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        auto options = Options();
        options.AssetLoader = std::make_shared<FailingAssets>(c.failingAsset);
        if (c.failingMap) {
            options.MapPrefabBuilder = [](const std::string&, const std::string&, platform::Color, const std::string&) {
                throw std::runtime_error("no map template");
            };
        }
        HeadlessBattle battle(options);
        battle.RunFrame();
        EXPECT_EQ(Events(battle), c.events);
        EXPECT_EQ(CountLogs(c.logged), 1);
    }
}

TEST_F(GameLifecycleTest, RemovingTheLastCharacterLosesTheBattleOnce) {
    HeadlessBattle battle(Options());
    for (int i = 0; i < 120; ++i) battle.RunFrame();
    RemoveCharacters(battle, 2);
    EXPECT_TRUE(battle.Results()->Results().empty());
    RemoveCharacters(battle, 1);
    ASSERT_EQ(battle.Results()->Results().size(), 1u);
    const auto& result = *battle.Results()->Results().front();
    EXPECT_FALSE(result.IsClear);
    ASSERT_EQ(result.PlayerResults.size(), 3u);
    for (const auto& [id, player] : result.PlayerResults) EXPECT_TRUE(player->IsDead) << id;
    // An end asked for again (a clear, another loss) hands on nothing more.
    battle.World().GetSystem<GameSystem>().OnGameEnd(true);
    battle.World().GetSystem<GameSystem>().OnGameEnd(false);
    for (int i = 0; i < 120; ++i) battle.RunFrame();
    EXPECT_EQ(battle.Results()->Results().size(), 1u);
}

// The clear is declared on the second frame on which the waves are over and the field is empty,
// and handed on a second later; a copy taken at the clear stands in for a world that has gone.
TEST_F(GameLifecycleTest, AClearIsHandedOnASecondLaterEvenWhenTheWorldHasGone) {
    std::shared_ptr<QARVO::Play::RecordingBattleResultService> results;
    {
        HeadlessBattle battle(Options("Stage_Empty"));
        results = battle.Results();
        int frames = 0;
        while (!battle.World().GetSystem<GameSystem>().IsEnded() && frames < 10) {
            battle.RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, 2);
        EXPECT_TRUE(results->Results().empty());
    }
    for (int i = 0; i < 70; ++i) platform::GameLoop::Current().RunFrames(1, 1.0 / 60);
    ASSERT_EQ(results->Results().size(), 1u);
    const auto& result = *results->Results().front();
    EXPECT_TRUE(result.IsClear);
    ASSERT_NE(result.MapDetailInfo, nullptr);
    EXPECT_EQ(result.MapDetailInfo->Id.value_or(""), "Stage_Empty");
    ASSERT_EQ(result.PlayerResults.size(), 3u);
    EXPECT_EQ(result.PlayerResults[0].second->CharacterId, "c_a");
    EXPECT_FALSE(result.PlayerResults[0].second->IsDead);
}

// Heroes who fall in the second between the clear and its result (the last blows of a boss that ran
// out of time, say) are dead in that result, and the clear stands even when none is left.
TEST_F(GameLifecycleTest, HeroesWhoFallDuringTheWaitAfterAClearAreDeadInItsResult) {
    for (const int fallen : {1, 3}) {
        SCOPED_TRACE(fallen);
        HeadlessBattle battle(Options("Stage_Empty"));
        for (int frames = 0; !battle.World().GetSystem<GameSystem>().IsEnded() && frames < 10; ++frames) battle.RunFrame();
        ASSERT_TRUE(battle.World().GetSystem<GameSystem>().IsEnded());
        RemoveCharacters(battle, fallen);
        for (int i = 0; i < 70; ++i) battle.RunFrame();
        ASSERT_EQ(battle.Results()->Results().size(), 1u);
        const auto& result = *battle.Results()->Results().front();
        EXPECT_TRUE(result.IsClear);
        int dead = 0;
        for (const auto& [id, player] : result.PlayerResults) dead += player->IsDead ? 1 : 0;
        EXPECT_EQ(dead, fallen);
    }
}

// A party that has all fallen (dead, their death still playing) when the field empties has lost:
// the blows that ended the last monster, a boss's last strike for one, ended the heroes too.
TEST_F(GameLifecycleTest, APartyThatHasAllFallenWhenTheFieldEmptiesLosesTheBattle) {
    HeadlessBattle battle(Options("Stage_Empty"));
    auto& actors = battle.World().GetSystem<ActorSystem>();
    std::vector<CharacterEntity*> party;
    for (const auto& [serial, character] : actors.AllCharacters()) party.push_back(character);
    ASSERT_EQ(party.size(), 3u);
    for (CharacterEntity* character : party) {
        battle.World().GetSystem<QARVO::Play::GSystem::AliveSystem>().OnAliveDead(*character, nullptr, nullptr, FinishReasonType::Attacked);
    }
    for (int i = 0; i < 10; ++i) battle.RunFrame();
    EXPECT_TRUE(battle.Results()->Results().empty()) << "a clear was declared for a fallen party";
    RemoveCharacters(battle, static_cast<int>(actors.AllCharacters().Size()));
    for (int i = 0; i < 70; ++i) battle.RunFrame();
    ASSERT_EQ(battle.Results()->Results().size(), 1u);
    EXPECT_FALSE(battle.Results()->Results().front()->IsClear);
}

}  // namespace
