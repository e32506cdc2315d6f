/*
 * Checks the list helpers for picking, shuffling, swapping and updating. The seeded tests build a
 * generator from one shared seed, then either repeat the run and compare the results or ask how
 * many draws were used. The overloads without a generator cannot be replayed, so they are judged
 * by which elements come out. The remaining tests cover absent lists, index bounds and the
 * replace-or-append rule.
 */
#include "foundation/collections/list_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/crypto/random.h"
#include "tests/foundation/random/draw_counting.h"

namespace {

// A generator handed to DrawsTaken must have been built from this same seed, since the seed is
// passed along as the starting point.
constexpr int32_t kSeed = 1234;

TEST(ListExtensionTest, RandomOfAnEmptyListIsTheDefaultAndOfOneElementTakesNoDraw) {
    platform::Random random(kSeed);
    EXPECT_EQ(ListExtension::Random(std::vector<int>{}, random), 0);
    EXPECT_EQ(ListExtension::Random(std::vector<std::string>{}, random), "");
    EXPECT_EQ(ListExtension::Random(std::vector<std::string>{"only"}, random), "only");
    // One check covers the three calls above: neither the empty lists nor the single element may
    // advance the generator.
    EXPECT_EQ(DrawsTaken(random, kSeed), 0);
}

TEST(ListExtensionTest, ABattlePickFollowsTheWorldsSeed) {
    const std::vector<std::string> characters{"a", "b", "c", "d", "e"};
    const auto picks = [&] {
        // Built inside the lambda so that each run starts at the beginning of the sequence; a
        // shared generator would carry on where the first run stopped.
        platform::Random world(kSeed);
        std::vector<std::string> picked;
        for (int draw = 0; draw < 20; ++draw) picked.push_back(ListExtension::Random(characters, world));
        return picked;
    };
    EXPECT_EQ(picks(), picks());
    platform::Random world(kSeed);
    platform::Random reference(kSeed);
    // Ties the pick to the generator's first Next(0, 5), with the list size as the bound. A second
    // draw or another range would alter seeded results.
    EXPECT_EQ(ListExtension::Random(characters, world), characters[static_cast<size_t>(reference.Next(0, 5))]);
}

struct ShuffleCase {
    size_t count;
    // One less than count, except that an empty list also takes 0.
    int expectedDraws;
};

void PrintTo(const ShuffleCase& c, std::ostream* out) { *out << c.count << " elements"; }

class ListShuffleTest : public testing::TestWithParam<ShuffleCase> {};

TEST_P(ListShuffleTest, TakesOneDrawPerElementButTheFirstAndKeepsTheElements) {
    std::vector<int> list(GetParam().count);
    // Each element equals its index, so after sorting, a lost or doubled element shows up as a
    // mismatch.
    for (size_t index = 0; index < list.size(); ++index) list[index] = static_cast<int>(index);
    platform::Random random(kSeed);
    ListExtension::Shuffle(list, random);
    EXPECT_EQ(DrawsTaken(random, kSeed), GetParam().expectedDraws);
    std::sort(list.begin(), list.end());
    for (size_t index = 0; index < list.size(); ++index) EXPECT_EQ(list[index], static_cast<int>(index));
}

INSTANTIATE_TEST_SUITE_P(Counts, ListShuffleTest,
                         testing::Values(ShuffleCase{0, 0}, ShuffleCase{1, 0}, ShuffleCase{2, 1}, ShuffleCase{10, 9}));

TEST(ListExtensionTest, TheSameSeedShufflesTheSameWay) {
    const auto shuffled = [] {
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        platform::Random ai(kSeed);
        ListExtension::Shuffle(list, ai);
        return list;
    };
    EXPECT_EQ(shuffled(), shuffled());
}

TEST(ListExtensionTest, LobbyPicksDrawFromTheThreadsSource) {
    const std::vector<int> list{1, 2, 3};
    std::set<int> seen;
    // With even odds, 200 picks miss one of three values about twice in 10^35 runs, so the
    // unseeded test is stable in practice.
    for (int draw = 0; draw < 200; ++draw) seen.insert(ListExtension::Random(list));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    std::vector<int> shuffled{1, 2, 3, 4};
    ListExtension::Shuffle(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ListExtensionTest, AbsentAndEmptyLists) {
    EXPECT_TRUE(ListExtension::IsNullOrEmpty(std::optional<std::vector<int>>()));
    EXPECT_TRUE(ListExtension::IsNullOrEmpty(std::optional<std::vector<int>>(std::vector<int>{})));
    EXPECT_FALSE(ListExtension::IsNullOrEmpty(std::optional<std::vector<int>>(std::vector<int>{1})));
    // The cast gives the null pointer an element type, which a bare nullptr lacks.
    EXPECT_TRUE(ListExtension::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
}

TEST(ListExtensionTest, SwapAndAddOrUpdate) {
    std::vector<int> list{1, 2, 3};
    ListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // With three elements the last valid index is 2, so 3 and -1 are the nearest bad ones.
    EXPECT_THROW(ListExtension::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(ListExtension::Swap(list, -1, 0), std::out_of_range);
    // The match 2 is replaced in place by 20; nothing matches 7, so 9 is appended. The final list
    // also shows that the two failed swaps changed nothing.
    ListExtension::AddOrUpdate(list, 20, [](int value) { return value == 2; });
    ListExtension::AddOrUpdate(list, 9, [](int value) { return value == 7; });
    EXPECT_EQ(list, (std::vector<int>{3, 20, 1, 9}));
}

}  // namespace
