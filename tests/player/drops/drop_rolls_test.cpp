/*
 * Tests how a list of monster drop entries becomes one reward bundle, in normal and in fever mode.
 * Each roll uses a generator built from a seed the test picks, so results repeat from run to run,
 * and the chance tests sweep many seeds and compare extremes or shares. The design tables are
 * loaded before a suite starts, while the simulator belongs to the fixture object, so its recorded
 * calls cover a single test.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/static_data/store_tables.h"
#include "player/drops/drop_roll_fixture.h"
#include "platform/core/log.h"
#include "player/drops/reward_info_drop_rolls.h"

namespace {

using QARVO::StaticData::MonsterDropInfo;
using QARVO::StaticData::RewardInfo;

MonsterDropInfo Drop(int32_t count, int32_t maxCount, float prob, std::string money, std::vector<std::string> ids = {}) {
    MonsterDropInfo entry;
    entry.Count = count;
    entry.MaxCount = maxCount;
    entry.Prob = prob;
    entry.MoneyCount = std::move(money);
    entry.FixedRewardIds = std::move(ids);
    return entry;
}

// Adds up the entries of the type, since a list that was appended to can hold several of one type.
// An absent list counts as 0.
int64_t MoneyOf(const RewardInfo& bundle, MoneyType type) {
    int64_t sum = 0;
    for (const auto& money : bundle.Monies.value_or(std::vector<MoneyModel>{})) {
        if (money.Type == type) sum += money.Value;
    }
    return sum;
}

// Gives 0 for an absent list as well as for an empty one.
size_t MoneyEntries(const RewardInfo& bundle) { return bundle.Monies ? bundle.Monies->size() : 0; }

int32_t ConsumeOf(const RewardInfo& bundle, const std::string& id) {
    int32_t sum = 0;
    for (const auto& consume : bundle.Consumes.value_or(std::vector<ConsumeModel>{})) {
        if (consume.Id == id) sum += consume.Count;
    }
    return sum;
}

class DropRollsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadDropTables()); }

    RewardInfoDropRolls::Bundle Roll(int32_t seed, const std::vector<MonsterDropInfo>& entries, bool fever = false,
                                     bool isRewardMerge = true) {
        // A new generator per call means that the same seed and entries replay the same draws,
        // however many rolls the test made before.
        platform::Random random(seed);
        RewardInfoDropRolls rolls(random, simulator);
        return fever ? rolls.GetFeverDropItemReward(&entries, isRewardMerge) : rolls.GetDropItemReward(&entries, isRewardMerge);
    }

    RecordingSimulator simulator;
};

struct RepeatCase {
    int32_t count;
    int32_t maxCount;
    // Smallest and largest number of repeats expected over the seeds, both inclusive.
    int32_t fewest;
    int32_t most;
};

class DropRepeatTest : public DropRollsTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(DropRepeatTest, RepeatsCountTimesOrADrawnNumberBelowMaxCount) {
    std::set<int64_t> seen;
    for (int32_t seed = 1; seed <= 200; ++seed) {
        // With Prob 1 each repeat pays 10 gold, so the total divided by 10 is the number of
        // repeats. Count 2 with MaxCount 6 gives totals from 20 to 50, which is 2 to 5 repeats.
        const auto bundle = Roll(seed, {Drop(GetParam().count, GetParam().maxCount, 1.0f, "Gold_10")});
        ASSERT_TRUE(bundle);
        seen.insert(MoneyOf(*bundle, MoneyType::Gold) / 10);
    }
    EXPECT_EQ(*seen.begin(), GetParam().fewest);
    EXPECT_EQ(*seen.rbegin(), GetParam().most);
    // Once the two ends are right, the size matches only if each number between them was drawn
    // too: for 2 to 5 that is 5 - 2 + 1 = 4 values.
    EXPECT_EQ(seen.size(), static_cast<size_t>(GetParam().most - GetParam().fewest + 1));
}

// MaxCount is an exclusive bound, so {1, 3} repeats once or twice. When it is equal to Count or
// below it, as in {2, 2} and {3, 1}, there is no range to draw from and Count is used.
INSTANTIATE_TEST_SUITE_P(Counts, DropRepeatTest,
                         ::testing::Values(RepeatCase{2, 2, 2, 2}, RepeatCase{2, 0, 2, 2}, RepeatCase{3, 1, 3, 3},
                                           RepeatCase{1, 3, 1, 2}, RepeatCase{2, 6, 2, 5}, RepeatCase{0, 0, 0, 0},
                                           RepeatCase{4, 4, 4, 4}));

struct ChanceCase {
    bool fever;
    float prob;
    // Expected share of seeds that give gold, and expected number of scrolls per seed.
    double moneyShare;
    double rewardShare;
};

class DropChanceTest : public DropRollsTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(DropChanceTest, EachRollPassesWithItsChance) {
    constexpr int kSeeds = 2000;
    int money = 0;
    int rewards = 0;
    for (int32_t seed = 1; seed <= kSeeds; ++seed) {
        const auto bundle = Roll(seed, {Drop(1, 0, GetParam().prob, "Gold_10", {"Reward_Scroll"})}, GetParam().fever);
        // One entry with one repeat pays at most once, so this counts seeds, not amounts.
        money += MoneyOf(*bundle, MoneyType::Gold) > 0 ? 1 : 0;
        rewards += ConsumeOf(*bundle, "mat_sc_Weapon");
    }
    // At a chance of one half the standard error over 2000 seeds is about 0.011, so 0.04 leaves
    // more than three of them as margin.
    EXPECT_NEAR(money / static_cast<double>(kSeeds), GetParam().moneyShare, 0.04);
    EXPECT_NEAR(rewards / static_cast<double>(kSeeds), GetParam().rewardShare, 0.04);
}

// Fever drops give money half of the time whatever Prob says, and fixed rewards with Prob x 10.
INSTANTIATE_TEST_SUITE_P(Chances, DropChanceTest,
                         ::testing::Values(ChanceCase{false, 1.0f, 1.0, 1.0}, ChanceCase{false, 0.0f, 0.0, 0.0},
                                           ChanceCase{false, 0.3f, 0.3, 0.3}, ChanceCase{true, 0.1f, 0.5, 1.0},
                                           ChanceCase{true, 0.05f, 0.5, 0.5}, ChanceCase{true, 0.0f, 0.5, 0.0},
                                           ChanceCase{true, 1.0f, 0.5, 1.0}));

TEST_F(DropRollsTest, TheSameSeedGivesTheSameBundles) {
    // The drawn repeat count, the half chance and the random boxes of Reward_Box all consume
    // draws, so a change in any of these steps would show in the text.
    const std::vector<MonsterDropInfo> entries{Drop(1, 5, 0.5f, "Gold_30", {"Reward_Scroll", "Reward_Box", "Reward_Gem"})};
    for (int32_t seed : {7, 42, 1234567}) {
        // Each side builds its own generator from the seed, so equal texts also show that nothing
        // carries over from one roll to the next.
        EXPECT_EQ(Roll(seed, entries)->ToString(), Roll(seed, entries)->ToString()) << seed;
        EXPECT_EQ(Roll(seed, entries, true)->ToString(), Roll(seed, entries, true)->ToString()) << seed;
    }
}

TEST_F(DropRollsTest, MonsterMoneyIsSummedAndFeverMoneyAppended) {
    const std::vector<MonsterDropInfo> entries{Drop(1, 0, 1.0f, "Gold_30"), Drop(1, 0, 1.0f, "Gold_0")};
    const auto monster = Roll(1, entries);
    // With merging on, the zero amount adds no entry to the summed list, so 30 gold stands alone.
    EXPECT_EQ(MoneyEntries(*monster), 1u);
    EXPECT_EQ(MoneyOf(*monster, MoneyType::Gold), 30);
    // A fever roll that passes is an entry of its own, a zero amount included.
    bool bothPassed = false;
    // Both fever rolls pass for about a quarter of the seeds, so the loop searches for one such
    // seed and stops there. The check after the loop fails if none was found, which keeps the test
    // from passing without comparing anything.
    for (int32_t seed = 1; seed <= 50 && !bothPassed; ++seed) {
        const auto fever = Roll(seed, entries, true);
        bothPassed = MoneyEntries(*fever) == 2;
        if (bothPassed) {
            EXPECT_EQ(fever->ToString(), "RewardInfo =>[Gold:30] [Gold:0] ");
        }
    }
    EXPECT_TRUE(bothPassed);
}

TEST_F(DropRollsTest, AnEmptyFixedRewardEndsTheRollsOfItsRepeat) {
    // Both repeats add the scroll and stop at Reward_Empty, before the gem. Two scrolls show that
    // the second repeat still ran; no jewels show that the stop came in both.
    const auto bundle = Roll(3, {Drop(2, 2, 1.0f, "", {"Reward_Scroll", "Reward_Empty", "Reward_Gem"})});
    EXPECT_EQ(ConsumeOf(*bundle, "mat_sc_Weapon"), 2);
    EXPECT_EQ(MoneyOf(*bundle, MoneyType::Jewel), 0);
}

TEST_F(DropRollsTest, EmptyAndUnknownIdsAreSkippedAndTheRestRolled) {
    // Unlike Reward_Empty, an id without a row does not end the repeat, so the scroll and the 3
    // jewels behind it still arrive.
    const auto bundle = Roll(3, {Drop(1, 0, 1.0f, "", {"", "Reward_Missing", "Reward_Scroll", "Reward_Gem"})});
    EXPECT_EQ(ConsumeOf(*bundle, "mat_sc_Weapon"), 1);
    EXPECT_EQ(MoneyOf(*bundle, MoneyType::Jewel), 3);
}

TEST_F(DropRollsTest, AbsentOrEmptyListsGiveNoBundle) {
    platform::Random random(1);
    RewardInfoDropRolls rolls(random, simulator);
    const std::vector<MonsterDropInfo> none;
    EXPECT_EQ(rolls.GetDropItemReward(nullptr, true), nullptr);
    EXPECT_EQ(rolls.GetDropItemReward(&none, true), nullptr);
    EXPECT_EQ(rolls.GetFeverDropItemReward(&none, false), nullptr);
    // An entry with Count 0 is different from an empty list: the caller gets a bundle, but with
    // nothing in it.
    const auto skipped = Roll(1, {Drop(0, 0, 1.0f, "Gold_10", {"Reward_Scroll"})});
    ASSERT_TRUE(skipped);
    EXPECT_TRUE(skipped->IsEmpty());
}

TEST_F(DropRollsTest, MoneyWithoutItsAmountIsLeftOutWithALogLineAndTheRollGoesOn) {
    // The capture has to exist before the roll, or the lines would be written unseen.
    platform::ScopedLogCapture log;
    const auto bundle = Roll(1, {Drop(2, 2, 1.0f, "Gold", {"Reward_Scroll"})});
    EXPECT_EQ(MoneyEntries(*bundle), 0u);
    EXPECT_EQ(ConsumeOf(*bundle, "mat_sc_Weapon"), 2);
    // The error is logged once per repeat, so two repeats give two lines.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("MoneyCount: Gold"));
}

TEST_F(DropRollsTest, AReversedCountRangeRollsCountTimesWithALogLine) {
    platform::ScopedLogCapture log;
    // Five repeats of 1 gold show that Count wins over the lower MaxCount. The range is examined
    // once for the entry, hence one line rather than five.
    const auto bundle = Roll(1, {Drop(5, 3, 1.0f, "Gold_1")});
    EXPECT_EQ(MoneyOf(*bundle, MoneyType::Gold), 5);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("MaxCount 3 is below Count 5"));
}

TEST_F(DropRollsTest, AFixedRewardDrawsEachRandomBoxThenAddsItsOwnGoods) {
    platform::Random random(9);
    RewardInfoDropRolls rolls(random, simulator);
    const auto* fixed = QARVO::StaticData::FindFixedReward("Reward_Box");
    const auto bundle = rolls.GetRewardInfo(fixed, true);
    ASSERT_TRUE(bundle);
    // Box_A with a Count of 3 becomes three draws of 1 each, and Box_None with a Count of 0 makes
    // no call.
    ASSERT_EQ(simulator.calls.size(), 3u);
    for (const auto& call : simulator.calls) {
        EXPECT_EQ(call.key, "Box_A");
        EXPECT_EQ(call.level, 5);
        EXPECT_EQ(call.count, 1);
    }
    // Each of the three draws adds at least one box. Their counts are summed into a single entry
    // because merging is on.
    EXPECT_GE(ConsumeOf(*bundle, "mat_box_5"), 3);
    EXPECT_EQ(bundle->AccountExp, 7);
    ASSERT_TRUE(bundle->Consumes);
    EXPECT_EQ(bundle->Consumes->size(), 1u);
}

TEST_F(DropRollsTest, ABoxMissingFromTheTableDrawsNothing) {
    platform::Random random(9);
    RewardInfoDropRolls rolls(random, simulator);
    // The row lists a box, so a bundle comes back even though the draw gave nothing. Reward_Empty
    // has neither goods nor boxes and gives null.
    const auto bundle = rolls.GetRewardInfo(QARVO::StaticData::FindFixedReward("Reward_Unknown_Box"), true);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->IsEmpty());
    ASSERT_EQ(simulator.calls.size(), 1u);
    // The simulator records a null info as an empty key, which shows that it was called without a
    // row.
    EXPECT_EQ(simulator.calls[0].key, "");
    EXPECT_EQ(rolls.GetRewardInfo(QARVO::StaticData::FindFixedReward("Reward_Empty"), true), nullptr);
    EXPECT_EQ(rolls.GetRewardInfo(nullptr, true), nullptr);
}

TEST(RewardListMerge, OneBundleIsReturnedItselfAndMoreAreMergedIntoANewOne) {
    EXPECT_EQ(RewardInfoDropRolls::Merge({}, true), nullptr);
    auto empty = std::make_shared<RewardInfo>();
    // Compares pointers: a lone bundle comes back as the same object, so a caller that changes the
    // result changes the input as well.
    EXPECT_EQ(RewardInfoDropRolls::Merge({empty}, true), empty);
    auto gold = std::make_shared<RewardInfo>();
    gold->Merge(MoneyModel(MoneyType::Gold, 10));
    // The null is stepped over. The result is a new object although gold alone has content, so
    // later changes to it leave gold as it was.
    const auto merged = RewardInfoDropRolls::Merge({empty, gold, nullptr}, true);
    ASSERT_TRUE(merged);
    EXPECT_NE(merged, gold);
    EXPECT_EQ(merged->ToString(), gold->ToString());
    // Without merging, the same bundle given twice leaves two separate money entries.
    const auto twice = RewardInfoDropRolls::Merge({gold, gold}, false);
    EXPECT_EQ(MoneyEntries(*twice), 2u);
}

}  // namespace
