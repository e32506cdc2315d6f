/*
 * Feeds finished battles into InGameService and checks what they cost, grant, record and announce.
 * A test describes its battle with the Battle struct, ResultOf turns that into a GameResultParam,
 * and Apply runs the request and hands back the same param, into which the service has written the
 * end type, the previous stars and the rewards. Balances and stars are read from the cache,
 * counters and documents from the store. Announcements, analytics, rankings and delayed callbacks
 * are collected by the fixture, and state carries over between battles within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "platform/core/log.h"
#include "player/db/map_clear.h"
#include "services/ingame/game_result.h"
#include "services/ingame/in_game_service.h"
#include "services/support/claims_fixture.h"
#include "stage_lookup.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::GameResultParam;
using QARVO::Server::Service::InGameService;


// A finished battle of three characters on the stage.
struct Battle {
    // Tests set fields with designated initializers, which have to follow the order of declaration
    // here. Whatever is left out keeps its default, a won Chapter_1 without losses, kills or
    // drops.
    std::string stage = "Chapter_1";
    bool isClear = true;
    int dead = 0;
    int32_t kills = 0;
    int32_t bossKills = 0;
    uint64_t bossDamage = 0;
    int64_t dropGold = 0;
    bool alreadyGainClearReward = false;
};

// Builds a party of three, hero_0 to hero_2, and leaves the end type, the previous stars and
// RewardInfo for the service to fill in.
std::shared_ptr<GameResultParam> ResultOf(const Battle& battle) {
    auto param = std::make_shared<GameResultParam>();
    param->IsClear = battle.isClear;
    param->MapDetailInfo = Stage(battle.stage);
    param->GameResult = std::make_shared<GameResult>();
    param->GameResult->BossDamage = battle.bossDamage;
    param->GameResult->AlreadyGainClearReward = battle.alreadyGainClearReward;
    // Without drops nothing is merged, so the battle's gains stay as constructed instead of
    // holding an entry of 0 gold.
    if (battle.dropGold > 0) param->GameResult->GainRewardInfo.Merge(MoneyModel(MoneyType::Gold, battle.dropGold));
    for (int i = 0; i < 3; ++i) {
        auto player = std::make_shared<PlayerResult>();
        player->CharacterId = "hero_" + std::to_string(i);
        // The dead are counted from the front: with dead = 1 only hero_0 fell, with dead = 3 the
        // whole party did.
        player->IsDead = i < battle.dead;
        // All kills go to hero_0, so the party's sum equals the number in Battle; a test that
        // needs them spread out edits the param.
        player->PlayerStatisticsInfo.Kill = i == 0 ? battle.kills : 0;
        player->PlayerStatisticsInfo.BossKill = i == 0 ? battle.bossKills : 0;
        param->PlayerResults.emplace_back(player->CharacterId, player);
    }
    return param;
}

class BattleResultTest : public ClaimsTest {
protected:
    void SetUp() override {
        ClaimsTest::SetUp();
        // Enough for four chapter clears at 5 stamina each. Tests about too little stamina set
        // their own amount afterwards.
        SetMoney(MoneyType::Stamina, 20);
    }

    std::shared_ptr<GameResultParam> Apply(const Battle& battle) {
        auto param = ResultOf(battle);
        Run(service.ApplyGameResult(param));
        return param;
    }
    // Returns -1 when there is no record, to keep "not cleared" apart from a record with 0 stars.
    int32_t Stars(const std::string& stage) const {
        const auto record = MyInfo::MapClears().Get(stage);
        return record ? record->RewardedStar : -1;
    }
    // The counterpart of Stars for the store, with the same -1 for a missing document, so both can
    // be compared with one expected number.
    int64_t StoredStars(const std::string& stage) {
        const auto stored = Stored(PlayerDocument("MapClear", stage));
        return stored ? stored->fields.at("RewardedStar").AsInteger() : -1;
    }

    InGameService service{clock, RankingRecorder()};
};

TEST_P(BattleResultTest, AChapterClearWithOneDeadSpendsStaminaStoresTwoStarsAndSendsTheResult) {
    const auto param = Apply({.dead = 1, .kills = 4, .bossKills = 1, .dropGold = 7});

    EXPECT_EQ(Balance(MoneyType::Stamina), 15);
    EXPECT_EQ(Stars("Chapter_1"), 2);
    EXPECT_EQ(StoredStars("Chapter_1"), 2);
    ASSERT_EQ(announced.results.size(), 1u);
    // Compares pointers: the listeners get the same object the caller passed in, filled in by the
    // service.
    EXPECT_EQ(announced.results[0], param);
    EXPECT_EQ(param->GameResult->EndType, GameEndType::Clear);
    EXPECT_EQ(param->PrevRewardedStar, 0);
    // The clear reward and the drops are the result; the first two stars' rewards are granted apart.
    EXPECT_EQ(MoneyIn(param->RewardInfo.get(), MoneyType::Gold), 107);
    EXPECT_EQ(Balance(MoneyType::Gold), 117);
    EXPECT_EQ(Balance(MoneyType::Jewel), 50);
    // The souls belong to the third star, which a battle with one dead does not reach.
    EXPECT_EQ(Held("mat_soul_3"), 0);
    // A first clear counts under both the "New" keys and the ordinary ones, each for the single
    // stage and for the whole group.
    for (const auto* key : {"MapGroup_Clear_New_Chapter", "MapGroup_Clear_New_Chapter_1", "MapGroup_Clear_Chapter",
                            "MapGroup_Clear_Chapter_1", "Kill_Boss"}) {
        EXPECT_EQ(StoredValue(key), 1u) << key;
    }
    EXPECT_EQ(StoredValue("Kill_Monster"), 4u);
    EXPECT_EQ(StoredValue("Use_Stamina"), 5u);
    EXPECT_EQ(analytics, (std::vector<std::string>{"InGame_Clear_Chapter_1_1", "InGamePlay_Chapter_1"}));
    EXPECT_FALSE(service.ShowLockPanel());
}

TEST_P(BattleResultTest, RepeatClearsOnlyRaiseTheStarsAndGrantEachStarOnce) {
    struct Step {
        int dead;
        int32_t stars;
        int32_t previous;
        int64_t jewel;
        int32_t souls;
        uint64_t clears;
    };
    // The steps build on each other. One dead gives 2 stars and 50 jewels; a flawless run raises
    // that to 3 and adds only the third star's 4 souls; two dead then leave the 3 stars and the
    // rewards as they are, while the clear is still counted.
    const std::vector<Step> steps{{1, 2, 0, 50, 0, 1}, {0, 3, 2, 50, 4, 2}, {2, 3, 3, 50, 4, 3}};
    for (const auto& step : steps) {
        const auto param = Apply({.dead = step.dead});
        EXPECT_EQ(Stars("Chapter_1"), step.stars) << step.dead;
        EXPECT_EQ(param->PrevRewardedStar, step.previous) << step.dead;
        EXPECT_EQ(Balance(MoneyType::Jewel), step.jewel) << step.dead;
        EXPECT_EQ(Held("mat_soul_3"), step.souls) << step.dead;
        EXPECT_EQ(StoredValue("MapGroup_Clear_Chapter_1"), step.clears) << step.dead;
    }
    // Three clears, but only the first was new.
    EXPECT_EQ(StoredValue("MapGroup_Clear_New_Chapter_1"), 1u);
    // Every repeat costs stamina as well: 20 - 3 x 5 = 5.
    EXPECT_EQ(Balance(MoneyType::Stamina), 5);
}

TEST_P(BattleResultTest, AClearRewardTheBattleAlreadyCollectedIsNotGrantedTwice) {
    const auto param = Apply({.dead = 2, .dropGold = 30, .alreadyGainClearReward = true});
    // Only the 30 dropped gold; the 100 of the clear reward is left out, although the stamina is
    // still spent.
    EXPECT_EQ(MoneyIn(param->RewardInfo.get(), MoneyType::Gold), 30);
    EXPECT_EQ(Balance(MoneyType::Stamina), 15);
}

TEST_P(BattleResultTest, ALostChapterGrantsOnlyTheDropsAndSpendsNothing) {
    const auto param = Apply({.isClear = false, .dead = 3, .kills = 9, .dropGold = 12});

    EXPECT_EQ(param->GameResult->EndType, GameEndType::Fail);
    EXPECT_EQ(MoneyIn(param->RewardInfo.get(), MoneyType::Gold), 12);
    EXPECT_EQ(Balance(MoneyType::Gold), 12);
    EXPECT_EQ(Balance(MoneyType::Stamina), 20);
    // A loss leaves no record at all, which is why this is -1 and not 0.
    EXPECT_EQ(Stars("Chapter_1"), -1);
    EXPECT_EQ(StoredStars("Chapter_1"), -1);
    // The 9 kills of a lost chapter are not counted, and the counter is not even created.
    EXPECT_EQ(StoredValue("Kill_Monster"), std::nullopt);
    EXPECT_EQ(announced.Count(EventDpType::GameResult), 1u);
}

TEST_P(BattleResultTest, ADungeonClearSpendsATicketAndItsResultListsTheStarsAndTheDrops) {
    Hold("mat_tk_dungeon_1", 2);
    const auto param = Apply({.stage = "Dungeon_1_1", .dead = 0, .dropGold = 5});

    EXPECT_EQ(Held("mat_tk_dungeon_1"), 1);
    EXPECT_EQ(Balance(MoneyType::Stamina), 20);
    EXPECT_EQ(Stars("Dungeon_1_1"), 3);
    // No stamina was spent, so the clear reward stays out; the three stars join the drops.
    EXPECT_EQ(MoneyIn(param->RewardInfo.get(), MoneyType::Gold), 15);
    EXPECT_EQ(MoneyIn(param->RewardInfo.get(), MoneyType::Jewel), 50);
    EXPECT_EQ(ConsumeIn(param->RewardInfo.get(), "mat_soul_3"), 4);
    const auto stored = Stored(PlayerDocument("Consume", "mat_tk_dungeon_1"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->fields.at("Count").AsInteger(), 1);
}

TEST_P(BattleResultTest, ABattleWithoutItsTicketEndsAsALossThatWritesNothing) {
    // No ticket is held here, so although the battle was won by default, it has to end as Fail.
    const auto param = Apply({.stage = "Dungeon_1_1", .dropGold = 5});

    ASSERT_EQ(announced.results.size(), 1u);
    EXPECT_EQ(param->GameResult->EndType, GameEndType::Fail);
    // The bundle must exist even when there is nothing in it, so that whoever receives the result
    // can read it.
    ASSERT_NE(param->RewardInfo, nullptr);
    EXPECT_TRUE(param->RewardInfo->IsEmpty());
    EXPECT_EQ(Stars("Dungeon_1_1"), -1);
    EXPECT_EQ(StoredStars("Dungeon_1_1"), -1);
    EXPECT_EQ(Balance(MoneyType::Gold), 0);
    EXPECT_EQ(StoredValue("MapGroup_Clear_Dungeon_1"), std::nullopt);
    // Nothing was committed, so no wait overlay was queued either.
    EXPECT_TRUE(delayed.empty());
}

TEST_P(BattleResultTest, AClearWithTooLittleStaminaKeepsTheClearWithoutTheClearReward) {
    // 2 short of the 5 that a chapter costs. The stars and the drops are kept, the stamina is not
    // touched and the clear reward is withheld.
    SetMoney(MoneyType::Stamina, 3);
    // Has to be opened before the battle is applied, or the warning would be logged before anyone
    // collects it.
    platform::ScopedLogCapture log;
    const auto param = Apply({.dead = 0, .dropGold = 8});

    EXPECT_EQ(Balance(MoneyType::Stamina), 3);
    EXPECT_EQ(Stars("Chapter_1"), 3);
    EXPECT_EQ(MoneyIn(param->RewardInfo.get(), MoneyType::Gold), 8);
    EXPECT_EQ(param->GameResult->EndType, GameEndType::Clear);
    bool warned = false;
    for (const auto& entry : log.Entries()) warned |= entry.level == platform::LogLevel::Warning;
    EXPECT_TRUE(warned);
}

TEST_P(BattleResultTest, RaidScoresKeepTheBestAndAddUpTheTotalWithoutCountingKills) {
    struct Case {
        uint64_t damage;
        uint64_t best;
        uint64_t total;
        float previousTotal;
    };
    // One ticket for each of the three raids. Damage of 500, 300 and 900 gives best scores of 500,
    // 500 and 900 and totals of 500, 800 and 1700; the previous total is the one before the raid,
    // so 800 for the last.
    Hold("mat_tk_challenge", 3);
    for (const auto& c : std::vector<Case>{{500, 500, 500, 0}, {300, 500, 800, 500}, {900, 900, 1700, 800}}) {
        // A raid ends as Clear even when the param says it was not cleared and the whole party is
        // dead, because its damage is the score.
        const auto param = Apply({.stage = "Raid_1_1", .isClear = false, .dead = 3, .kills = 6, .bossDamage = c.damage});
        EXPECT_EQ(param->GameResult->EndType, GameEndType::Clear) << c.damage;
        EXPECT_EQ(StoredValue("Rank_Score_ChallengeRaidScore"), c.best) << c.damage;
        EXPECT_EQ(StoredValue("Rank_TotalScore_ChallengeRaidScore"), c.total) << c.damage;
        EXPECT_FLOAT_EQ(param->PrvTotalScore, c.previousTotal) << c.damage;
    }
    EXPECT_EQ(StoredValue("Kill_Monster"), std::nullopt);
    // The ranking is reported after each raid, also after the 300 that did not beat the best
    // score.
    EXPECT_EQ(rankings, (std::vector<RankingType>(3, RankingType::ChallengeRaidScore)));
}

TEST_P(BattleResultTest, AnEndlessStageScoresThePartysKills) {
    Hold("mat_tk_challenge", 1);
    // Uses ResultOf rather than Apply, because the second player's kills must be changed before
    // the service sees the param.
    auto param = ResultOf({.stage = "Infinity_1_1", .kills = 11});
    // The list hands out pointers to const. Casting that away is well defined here, since ResultOf
    // created the object as non-const.
    const auto second = std::const_pointer_cast<PlayerResult>(param->PlayerResults[1].second);
    second->PlayerStatisticsInfo.Kill = 4;
    Run(service.ApplyGameResult(param));
    // 11 kills of the first player plus 4 of the second.
    EXPECT_EQ(StoredValue("Rank_Score_ChallengeInfinityScore"), 15u);
    EXPECT_EQ(rankings, std::vector<RankingType>{RankingType::ChallengeInfinityScore});
}

TEST_P(BattleResultTest, TheNetworkWaitOverlayOnlyShowsWhileTheCommitIsStillRunning) {
    Apply({});
    ASSERT_EQ(delayed.size(), 1u);
    // Fires the delayed callback by hand after Run has finished the request. The commit is over by
    // then, so the callback must not show the overlay.
    delayed[0]();
    EXPECT_EQ(lockShown, 0);
    EXPECT_EQ(lockClosed, 1);
}

TEST_P(BattleResultTest, TheFirstClearEventIsLoggedForMilestoneStageNumbers) {
    // Built by hand instead of taken from the design data, so that any stage number can be tried.
    QARVO::StaticData::MapDetailInfo stage;
    stage.GroupType = MapGroupType::Chapter_2;
    struct Case {
        int32_t number;
        bool logged;
    };
    // The logged numbers are not simply the multiples of ten: 15 is logged while 70 is not. 11 and
    // 51 check the direct neighbours of logged ones.
    for (const auto& c : std::vector<Case>{{1, true}, {10, true}, {11, false}, {15, true}, {50, true}, {51, false}, {60, true},
                                           {70, false}, {80, true}, {100, true}}) {
        // Empties the list so that its size speaks for the current number alone.
        analytics.clear();
        stage.MapUI.Number = c.number;
        service.Check3StarChapter(stage);
        EXPECT_EQ(analytics.size(), c.logged ? 1u : 0u) << c.number;
        // EXPECT_EQ does not stop the test, so the emptiness check keeps a failed case from
        // reading a missing element.
        if (c.logged && !analytics.empty()) {
            EXPECT_EQ(analytics[0], "InGame_Clear_Chapter_2_" + std::to_string(c.number));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BattleResultTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
