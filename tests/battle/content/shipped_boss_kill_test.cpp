/*
 * Plays a boss stage from start to finish without a display and checks that the win is counted as
 * one boss kill. SetUp loads the design data and then puts a party into the player's global state,
 * where the battle finds its heroes. Play turns a stage and a seed into a battle request and
 * returns its outcome. The test reads the clear flag, the reward flag and the kill counts from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "battle/core/scene/headless_battle_run.h"
#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "services/ingame/game_result.h"
#include "shipped_design_data.h"
#include "support/test_settings.h"

namespace {

// The shipped content, loaded as start-up loads it, and its boss stages played headless with
// automatic play by a party of the first three heroes at level 10, rank 1.
class ShippedBossKill : public testing::Test {
protected:
    void SetUp() override {
        // A failed load ends SetUp here, and the test body is then skipped; TearDown still runs.
        ASSERT_TRUE(LoadShippedDesignData(loop_)) << "the shipped design data did not load within three minutes";
        MyInfo::Docs<QARVO::Model::DB::Character> party;
        for (const char* id : {"2", "3", "4"}) {
            auto character = std::make_shared<QARVO::Model::DB::Character>();
            character->Id = id;
            character->Rank = 1;
            character->Level = 10;
            character->HighestLevel = 10;
            // Read before the push, so the three heroes get slots 1, 2 and 3.
            character->EquippedSlot = static_cast<uint8_t>(party.size() + 1);
            party.push_back(character);
        }
        MyInfo::SetCharacters(party);
    }

    // The party is global state and would otherwise stay in place for later tests in the same
    // process.
    void TearDown() override { MyInfo::SetCharacters({}); }

    static QARVO::Play::HeadlessBattleOutcome Play(const std::string& stage, int32_t seed) {
        QARVO::Play::HeadlessBattleOptions options;
        options.Request.MapDetailId = stage;
        options.Request.RandomSeed = seed;
        options.AutoPlay = true;
        return QARVO::Play::PlayHeadlessBattle(options);
    }

    platform::GameLoop loop_;
};

// The first chapter's boss, defeated (its clear reward taken), is one boss kill of the party.
TEST_F(ShippedBossKill, TheFirstChapterBossDefeatedCountsAsOneBossKill) {
    struct Case {
        const char* Stage;
        int32_t Seed;
    };
    for (const Case& test : {Case{"Chapter_5", 1}, Case{"Chapter_5", 3}}) {
        const QARVO::Play::HeadlessBattleOutcome outcome = Play(test.Stage, test.Seed);
        // Must stop the test, because the checks below dereference Result.
        ASSERT_TRUE(outcome.Ended && outcome.Result != nullptr) << test.Stage << " seed " << test.Seed << " did not end";
        EXPECT_TRUE(outcome.Result->IsClear) << test.Stage << " seed " << test.Seed;
        ASSERT_NE(outcome.Result->GameResult, nullptr);
        EXPECT_TRUE(outcome.Result->GameResult->AlreadyGainClearReward) << test.Stage << " seed " << test.Seed << ": the boss was not defeated";
        int bossKills = 0;
        // Summed over all players, so it does not matter which hero is credited. A kill credited
        // to two heroes would give 2 and fail.
        for (const auto& [id, result] : outcome.Result->PlayerResults) bossKills += result->PlayerStatisticsInfo.BossKill;
        EXPECT_EQ(bossKills, 1) << test.Stage << " seed " << test.Seed;
    }
}

}  // namespace
