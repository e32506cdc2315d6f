/*
 * Plays a session of battles, sweeps and a fever gauge, reopens the manager and checks that the
 * stored documents equal the cached ones. Cleared builds the battle results, InGameService applies
 * them one by one, and the cache, which survives the reopening, serves as the expected value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "player/db/map_clear.h"
#include "services/ingame/game_result.h"
#include "services/ingame/in_game_service.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::EventDisp::GameResultParam;
using QARVO::Server::Service::InGameService;

using BattleRestartTest = ClaimsTest;

// A won battle of a single player. If firstDead is set, that one death costs a star.
std::shared_ptr<GameResultParam> Cleared(const std::string& stage, bool firstDead) {
    auto param = std::make_shared<GameResultParam>();
    param->IsClear = true;
    param->MapDetailInfo = (*StaticInfo::Instance().MapDetailInfo)[stage];
    param->GameResult = std::make_shared<GameResult>();
    // Only the raid score depends on this. The raid makes 70 both the best score and the total,
    // and the raid sweep adds the best once more: 70 + 70 = 140.
    param->GameResult->BossDamage = 70;
    param->GameResult->GainRewardInfo.Merge(MoneyModel(MoneyType::Gold, 3));
    auto player = std::make_shared<PlayerResult>();
    player->CharacterId = "hero";
    player->IsDead = firstDead;
    player->PlayerStatisticsInfo.Kill = 2;
    param->PlayerResults.emplace_back(player->CharacterId, player);
    return param;
}

// A short session of battles, sweeps and a fever gauge, each in its own commit: after a restart the
// store gives back what the cache holds.
TEST_P(BattleRestartTest, AfterARestartTheStoredDocumentsEqualTheCache) {
    InGameService service{clock, RankingRecorder()};
    // Covers two chapter battles and one chapter sweep at 5 stamina each.
    SetMoney(MoneyType::Stamina, 30);
    Hold("mat_tk_dungeon_1", 3);
    Hold("mat_tk_challenge", 2);
    // Two stars first, then three, so the second clear has to update a record that already exists.
    Run(service.ApplyGameResult(Cleared("Chapter_1", true)));
    Run(service.ApplyGameResult(Cleared("Chapter_1", false)));
    Run(service.ApplyGameResult(Cleared("Dungeon_1_1", false)));
    Run(service.ApplyGameResult(Cleared("Raid_1_1", false)));
    Run(service.SweepGame((*StaticInfo::Instance().MapDetailInfo)["Chapter_2"]));
    Run(service.SweepChallengeGame((*StaticInfo::Instance().MapDetailInfo)["Raid_1_1"]));
    Run(service.SaveFeverGauge(42));

    // The store may only be read again once the manager is initialised and the account is bound.
    ReopenManager();
    cloud_test::Await(Manager().Init(ServerType::Dev));
    BindAccount();
    EXPECT_EQ(StoredAll<QARVO::Model::DB::MapClear>(), CachedAll(MyInfo::MapClears()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Progress>(), CachedAll(MyInfo::Progresses()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Consume>(), CachedAll(MyInfo::Consumes()));
    // Compares these three currencies by key rather than the whole collection, so other kinds of
    // money play no part.
    for (const auto type : {MoneyType::Gold, MoneyType::Jewel, MoneyType::Stamina}) {
        const std::string key(platform::EnumName(type));
        EXPECT_EQ(StoredAll<QARVO::Model::DB::Money>().at(key), CachedAll(MyInfo::Monies()).at(key)) << key;
    }
    EXPECT_EQ(MyInfo::MapClears().Get("Chapter_1")->RewardedStar, 3);
    EXPECT_EQ(CachedValue("Rank_TotalScore_ChallengeRaidScore"), 140u);
}

INSTANTIATE_TEST_SUITE_P(Backends, BattleRestartTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
