/*
 * Tests how reward bundles are granted: random draws, serial numbers, money limits, box opening
 * and account level-ups. A grant changes the cached player data at once and queues the documents
 * in a batch, and counter changes collect in a progress object until Execute adds them to that
 * batch. Stored values are therefore checked only after Commit, while several tests read the cache
 * without committing. Draws are made repeatable by a seeded generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/client_constants.h"
#include "data/store/static_info.h"
#include "platform/crypto/random.h"
#include "player/db/progress.h"
#include "services/internal/reward_draws.h"
#include "services/internal/reward_service.h"
#include "services/requests/request_fixture.h"

namespace {

using QARVO::Server::InternalService::LogAndProgress;
using QARVO::Server::InternalService::RewardDraws;
using QARVO::Server::InternalService::RewardService;
using QARVO::StaticData::RewardInfo;

using GrantTest = RequestTest;

const QARVO::StaticData::FixedRewardInfo* Fixed(const std::string& id) { return (*StaticInfo::Instance().FixedRewardInfo)[id]; }
const QARVO::StaticData::RandomRewardInfo* Random(const std::string& id) { return (*StaticInfo::Instance().RandomRewardInfo)[id]; }

int64_t MoneyOf(MoneyType type) { return MyInfo::GetMoney(type)->Value(); }

// The item ids a seeded run of the gear box's two level-5 draws gives.
std::vector<std::string> ReplayGearBox(int32_t seed) {
    // One generator serves both draws. Creating it inside the loop would restart the sequence and
    // give the same draw twice.
    platform::Random random(seed);
    std::vector<std::string> ids;
    for (int draw = 0; draw < 2; ++draw) {
        const auto drawn = RewardService::SimulateRandomReward(random, Random("gacha_gear"), 5, 1, true);
        for (const auto& item : *drawn->Items) ids.push_back(item->Id);
    }
    return ids;
}

TEST_P(GrantTest, ARandomBoxRewardIssuesSerialsAndCountsGainsWithTheKillsInOneCommit) {
    constexpr int32_t kSeed = 20260610;
    platform::Random random(kSeed);
    // The scope directs the grant's draws to the seeded generator. It needs a name, since a
    // temporary would end with this statement, and the generator is declared before it so that it
    // outlives it.
    const RewardDraws::Scope seeded(random);
    auto batch = Batch();
    const auto granted = RewardService::RewardRewardInfo(batch, clock, Fixed("Reward_Gear_Box"), nullptr, 1,
                                                         ReasonType::Mission, progress, true);
    // The kills join the gains that the grant has already noted in progress. Execute must follow
    // both and come before Commit, or the counters would miss this batch.
    progress.AddChangeProgress("Kill_Monster", 12);
    progress.Execute(batch, clock);
    // The count is taken just before Commit, so a rise of exactly one shows that rewards, serials
    // and counters went out together.
    const int commits = Store().commits.load();
    Commit(batch);
    EXPECT_EQ(Store().commits.load(), commits + 1);

    ASSERT_NE(granted, nullptr);
    ASSERT_TRUE(granted->Items);
    std::vector<std::string> ids;
    for (const auto& item : *granted->Items) ids.push_back(item->Id);
    EXPECT_EQ(ids, ReplayGearBox(kSeed));
    EXPECT_EQ(MoneyOf(MoneyType::Gold), 100);

    const auto& serials = *MyInfo::IssueSerial();
    // The fixture's last issued serials are 41 for equipment and 10 for runes. The seed decides
    // how the two draws divide, so only the sum is fixed at 2.
    const int64_t parts = serials.Equipment - 41;
    const int64_t runes = serials.Rune - 10;
    EXPECT_EQ(parts + runes, 2);
    const auto storedSerials = Stored(PlayerDocument("IssueSerial", "7"));
    ASSERT_TRUE(storedSerials);
    EXPECT_EQ(storedSerials->fields.at("Equipment").AsInteger(), serials.Equipment);
    EXPECT_EQ(storedSerials->fields.at("Rune").AsInteger(), serials.Rune);
    // New parts start at 42, one past the last issued serial. If both draws gave runes, the loop
    // has nothing to check.
    for (int64_t serial = 42; serial <= serials.Equipment; ++serial) {
        const auto part = Stored(PlayerDocument("Equipment", std::to_string(serial)));
        ASSERT_TRUE(part) << serial;
        EXPECT_EQ(part->fields.at("Level").AsInteger(), 5);
        EXPECT_EQ(part->fields.at("GradeNo").AsInteger(), static_cast<int64_t>(Grade::Rare));
    }
    // A kind that was not drawn has no counter document, which counts as 0 here.
    EXPECT_EQ(StoredValue("Gain_Equip_Parts").value_or(0), static_cast<uint64_t>(parts));
    EXPECT_EQ(StoredValue("Gain_Equip_Rune").value_or(0), static_cast<uint64_t>(runes));
    // One Kill_Monster change of 12 reaches both the daily quest's counter and the festival
    // event's counter.
    EXPECT_EQ(StoredValue("Kill_Monster_Quest_Daily_Kill"), 12u);
    EXPECT_EQ(StoredValue("Event_Kill_Monster_Event_Festival"), 12u);
}

TEST_P(GrantTest, ThreePartsTakeTheNextThreeSerials) {
    auto batch = Batch();
    const auto granted =
        RewardService::RewardRewardInfo(batch, clock, Fixed("Reward_Three_Parts"), nullptr, 1, ReasonType::Mission, progress, true);
    progress.Execute(batch, clock);
    Commit(batch);
    EXPECT_EQ(MyInfo::IssueSerial()->Equipment, 44);
    for (int64_t serial : {42, 43, 44}) {
        EXPECT_TRUE(MyInfo::Equipments().Contains(serial));
        EXPECT_TRUE(Stored(PlayerDocument("Equipment", std::to_string(serial)))) << serial;
    }
    // The first listed item carries the last serial, 44, not the first one issued.
    EXPECT_EQ(granted->Items->front()->Serial, 44);
    EXPECT_EQ(StoredValue("Gain_Equip_Parts"), 3u);
}

TEST_P(GrantTest, ABundleWithoutItemsLeavesTheSerialsUnqueuedAndRepeatsMerged) {
    auto batch = Batch();
    const auto granted = RewardService::RewardRewardInfo(batch, clock, Fixed("Reward_Gold"), nullptr, 3, ReasonType::Mission, progress, true);
    ASSERT_TRUE(granted->Monies);
    // Three repeats of 100 gold are merged into a single entry of 300 instead of three entries.
    ASSERT_EQ(granted->Monies->size(), 1u);
    EXPECT_EQ(granted->Monies->front().Value, 300);
    Commit(batch);
    EXPECT_EQ(MoneyOf(MoneyType::Gold), 300);
    // No item was granted, so no serial was used and the serial document is not written.
    EXPECT_FALSE(Stored(PlayerDocument("IssueSerial", "7")));
}

TEST_P(GrantTest, NoRepeatGrantsNothing) {
    auto batch = Batch();
    EXPECT_EQ(RewardService::RewardRewardInfo(batch, clock, Fixed("Reward_Gold"), nullptr, 0, ReasonType::Mission, progress, true),
              nullptr);
    EXPECT_EQ(batch.Size(), 0u);
}

TEST_P(GrantTest, ExpOverTwoLevelsGrantsBothRowsRewardsAndCarriesTheRest) {
    auto batch = Batch();
    RewardInfo exp;
    exp.AccountExp = 350;
    RewardService::RewardRewardInfo(batch, clock, &exp, 1, ReasonType::Map_Clear, progress);
    // The level-up reads the experience that the grant has just put on the account, so it has to
    // come second. Two levels use up 300 of the 350, and 50 remain.
    const auto levelUp = RewardService::RewardAccountLevelUp(batch, clock, progress);
    progress.Execute(batch, clock);
    Commit(batch);

    EXPECT_EQ(MyInfo::Account()->Level, 3);
    EXPECT_EQ(MyInfo::Account()->Exp, 50);
    ASSERT_NE(levelUp, nullptr);
    // The 80 jewels and 2 scrolls are the sums over both level rows; granting only the last row
    // would fall short.
    EXPECT_EQ(MoneyOf(MoneyType::Jewel), 80);
    EXPECT_EQ(MyInfo::Consumes().Get("mat_sc_Weapon")->Count, 2);
    EXPECT_EQ(StoredValue("LevelUp_Account"), 2u);
    const auto stored = Stored(Manager().AccountDocRef.value());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->fields.at("Level").AsInteger(), 3);
    EXPECT_EQ(stored->fields.at("Exp").AsInteger(), 50);
}

TEST_P(GrantTest, TheTopLevelDropsItsExpAndExpShortOfALevelChangesNothing) {
    auto batch = Batch();
    // 99 is not enough to leave level 1, so the result is null and the experience is kept for
    // later.
    MyInfo::Account()->Exp = 99;
    EXPECT_EQ(RewardService::RewardAccountLevelUp(batch, clock, progress), nullptr);
    EXPECT_EQ(MyInfo::Account()->Level, 1);
    EXPECT_EQ(MyInfo::Account()->Exp, 99);

    MyInfo::Account()->Exp = 1000;
    // 1000 is enough for three levels. Level 4 is the top, so what is left is dropped instead of
    // carried over as it was at level 3 above.
    const auto reached = RewardService::RewardAccountLevelUp(batch, clock, progress);
    EXPECT_NE(reached, nullptr);
    EXPECT_EQ(MyInfo::Account()->Level, 4);
    EXPECT_EQ(MyInfo::Account()->Exp, 0);
    // This reads the changes still waiting in progress, as Execute has not run in this test.
    EXPECT_EQ(progress.GetProgressChanges().Get("LevelUp_Account"), 3u);
}

TEST_P(GrantTest, ABoxIsOpenedOnceAndTheBundleListsItsContentsNotTheBox) {
    auto batch = Batch();
    RewardInfo bundle;
    // Two boxes are opened during the grant and turn into 8 soul stones. The boxes themselves are
    // neither held nor stored afterwards.
    bundle.Merge(ConsumeModel("box_parts_1", 2));
    bundle.Merge(ConsumeModel("mat_sc_Weapon", 3));
    const auto granted = RewardService::RewardRewardInfo(batch, clock, &bundle, 1, ReasonType::Coupon_Reward, progress);
    Commit(batch);
    EXPECT_FALSE(MyInfo::Consumes().Contains("box_parts_1"));
    EXPECT_EQ(MyInfo::Consumes().Get("mat_soul_3")->Count, 8);
    EXPECT_EQ(MyInfo::Consumes().Get("mat_sc_Weapon")->Count, 3);
    std::set<std::string> listed;
    for (const auto& consume : *granted->Consumes) listed.insert(consume.Id);
    EXPECT_EQ(listed, (std::set<std::string>{"mat_sc_Weapon", "mat_soul_3"}));
    EXPECT_EQ(Stored(PlayerDocument("Consume", "mat_soul_3"))->fields.at("Count").AsInteger(), 8);
    EXPECT_FALSE(Stored(PlayerDocument("Consume", "box_parts_1")));
}

TEST_P(GrantTest, MoneyStaysWithinItsLimitStaminaGoesToPaidAndSeasonPointsStopAtTheLastLevel) {
    // Only 50 gold fit under the limit, so half of the 100 granted is lost and the balance stops
    // exactly at MaxMoney.
    MyInfo::GetMoney(MoneyType::Gold)->Free = ClientConstant::MaxMoney - 50;
    auto batch = Batch();
    RewardInfo bundle;
    bundle.Merge(MoneyModel(MoneyType::Gold, 100));
    bundle.Merge(MoneyModel(MoneyType::Stamina, 5));
    bundle.Merge(MoneyModel(MoneyType::SeasonPoint, 400));
    bundle.Merge(MoneyModel(MoneyType::CharacterPiece, 3));
    RewardService::RewardRewardInfo(batch, clock, &bundle, 1, ReasonType::Mail_Reward, progress);
    Commit(batch);
    EXPECT_EQ(MoneyOf(MoneyType::Gold), ClientConstant::MaxMoney);
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Stamina)->Paid, 5);
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::CharacterPiece)->Free, 3);
    ASSERT_NE(MyInfo::SeasonPasses().Get(1), nullptr);
    // Season points go to the pass document, not to a balance, and 400 are cut to 250, the points
    // of the last level.
    EXPECT_EQ(MyInfo::SeasonPasses().Get(1)->PassPoint, 250);
    EXPECT_EQ(Stored(PlayerDocument("SeasonPass", "1"))->fields.at("PassPoint").AsInteger(), 250);
    EXPECT_EQ(Stored(PlayerDocument("Money", "Stamina"))->fields.at("Paid").AsInteger(), 5);
}

TEST_P(GrantTest, TheFirstCharacterBoxSwapsItsFirstConsumableForTheSoulStoneAndLaterOnesDoNot) {
    auto first = Batch();
    const auto firstGrant = RewardService::RewardRewardInfo(first, clock, Fixed("Reward_Character_Box"), nullptr, 1, ReasonType::Product,
                                                            progress, true, ShopSubCategoryType::CharacterBox);
    // The first consumable is taken out and the soul stone is added at the end, which is why the
    // scroll moves up to index 0.
    ASSERT_EQ(firstGrant->Consumes->size(), 2u);
    EXPECT_EQ(firstGrant->Consumes->at(0).Id, "mat_sc_Weapon");
    EXPECT_EQ(firstGrant->Consumes->at(1).Id, RewardService::kFirstCharacterBoxSoulStone);
    EXPECT_FALSE(MyInfo::Consumes().Contains("mat_soul_3"));
    // Neither batch in this test is committed; the held counts are right because the grant has
    // already updated the cache.
    EXPECT_EQ(MyInfo::Consumes().Get(RewardService::kFirstCharacterBoxSoulStone)->Count, 1);

    // With one opening on record the box no longer counts as the first, so its own 5 soul stones
    // are paid unchanged.
    MyInfo::Progresses().Set("Open_Character_Box", std::make_shared<QARVO::Model::DB::Progress>("Open_Character_Box", 1));
    auto later = Batch();
    const auto laterGrant = RewardService::RewardRewardInfo(later, clock, Fixed("Reward_Character_Box"), nullptr, 1, ReasonType::Product,
                                                            progress, true, ShopSubCategoryType::CharacterBox);
    EXPECT_EQ(laterGrant->Consumes->at(0).Id, "mat_soul_3");
    EXPECT_EQ(MyInfo::Consumes().Get("mat_soul_3")->Count, 5);
}

TEST_P(GrantTest, AFirstCharacterBoxWithoutAConsumableOnlyGainsTheSoulStone) {
    auto batch = Batch();
    const auto granted = RewardService::RewardRewardInfo(batch, clock, Fixed("Reward_Gold"), nullptr, 1, ReasonType::Product, progress,
                                                         true, ShopSubCategoryType::CharacterBox);
    ASSERT_TRUE(granted->Consumes);
    // There is no consumable to give up here, so the stone is simply added and the gold is paid in
    // full.
    ASSERT_EQ(granted->Consumes->size(), 1u);
    EXPECT_EQ(granted->Consumes->front().Id, RewardService::kFirstCharacterBoxSoulStone);
    EXPECT_EQ(MoneyOf(MoneyType::Gold), 100);
    Commit(batch);
}

TEST_P(GrantTest, RandomMaterialAndMoneyCountsStayInTheirSpan) {
    std::set<int32_t> materials;
    for (int32_t seed = 1; seed <= 60; ++seed) {
        platform::Random random(seed);
        const auto drawn = RewardService::SimulateRandomReward(random, Random("gacha_goods"), 1, 1, false);
        // A draw can come without consumables or without money, so each list is checked before it
        // is read.
        if (drawn->Consumes) {
            for (const auto& consume : *drawn->Consumes) materials.insert(consume.Count);
        }
        if (drawn->Monies) {
            for (const auto& money : *drawn->Monies) {
                EXPECT_GE(money.Value, 10);
                EXPECT_LT(money.Value, 20);
            }
        }
    }
    // The equality works both ways: no count lies outside 2 to 4, and each of the three turns up
    // within 60 seeds. For money the upper bound of 20 is excluded.
    EXPECT_EQ(materials, (std::set<int32_t>{2, 3, 4}));
    // A missing table row and an unknown set name both give null instead of an empty bundle.
    EXPECT_EQ(RewardService::SimulateRandomReward(nullptr, 1, 3, true), nullptr);
    EXPECT_EQ(RewardService::SimulateRandomItem("no_such_set"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, GrantTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
