/*
 * Checks weighted choice at two levels. ChooseWeighted receives its draw as a function, so a
 * lambda that returns a fixed fraction of the range can hit the exact boundary between two keys.
 * ThreadLocalRandom and FixedSeedRandom are then used through their own Choose, the first for
 * failures and rough frequencies, the second for repeatable results.
 */
#include "foundation/random/weighted_choice.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/random/fixed_seed_random.h"
#include "foundation/random/thread_local_random.h"

namespace {

using QARVO::Utill::RandomLib::ChooseWeighted;
using QARVO::Utill::RandomLib::FixedSeedRandom;
using QARVO::Utill::RandomLib::ThreadLocalRandom;
using Table = std::vector<std::pair<std::string, double>>;
using WeightMap = std::map<std::string, double>;

// fractionOfSum places the draw within the total weight: 0.75 with weights 3 and 1 means a draw of
// 3.
struct ChoiceCase {
    Table table;
    double fractionOfSum;
    std::string expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.expected << " at " << c.fractionOfSum; }

class WeightedChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WeightedChoiceTest, PicksTheFirstKeyWhoseRunningTotalPassesTheDraw) {
    const auto& param = GetParam();
    // Takes the place of a generator and scales the fraction to whatever bounds ChooseWeighted
    // passes.
    const auto draw = [&](double start, double end) { return (end - start) * param.fractionOfSum + start; };
    EXPECT_EQ(ChooseWeighted(param.table, draw), param.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, WeightedChoiceTest,
                         testing::Values(ChoiceCase{{{"A", 0}, {"B", 2}}, 0.0, "B"},
                                         ChoiceCase{{{"A", 0}, {"B", 2}}, 0.99, "B"},
                                         ChoiceCase{{{"A", 1}, {"B", 1}}, 0.4999, "A"},
                                         ChoiceCase{{{"A", 1}, {"B", 1}}, 0.5, "B"},
                                         // Keys are tried in the table's order, not sorted.
                                         ChoiceCase{{{"Z", 3}, {"A", 1}}, 0.7, "Z"},
                                         ChoiceCase{{{"Z", 3}, {"A", 1}}, 0.75, "A"}));

struct NoChoiceCase {
    Table table;
    std::string message;
};

void PrintTo(const NoChoiceCase& c, std::ostream* out) { *out << c.table.size() << " entries"; }

class WeightedNoChoiceTest : public testing::TestWithParam<NoChoiceCase> {};

// The number in the expected message is the size of this map, which would merge entries with equal
// keys.
WeightMap MapOf(const Table& table) { return WeightMap(table.begin(), table.end()); }

TEST_P(WeightedNoChoiceTest, FailsNamingTheNumberOfEntries) {
    const auto& param = GetParam();
    try {
        ThreadLocalRandom::Choose(MapOf(param.table));
        // FAIL records the failure and returns from the test, so the handler below does not take
        // it for the expected exception.
        FAIL() << "expected a failure";
    } catch (const std::out_of_range& failure) {
        EXPECT_EQ(std::string(failure.what()), param.message);
    }
}

// Weights that sum to zero let no total exceed the draw. NaN ends the same way, since comparisons
// with it are false.
INSTANTIATE_TEST_SUITE_P(Tables, WeightedNoChoiceTest,
                         testing::Values(NoChoiceCase{{}, "[Choose] no one chosen : 0"},
                                         NoChoiceCase{{{"A", 0}, {"B", 0}}, "[Choose] no one chosen : 2"},
                                         NoChoiceCase{{{"A", std::numeric_limits<double>::quiet_NaN()}},
                                                      "[Choose] no one chosen : 1"}));

TEST(ThreadLocalRandomTest, AWeightOfZeroIsNeverChosen) {
    const std::map<std::string, double> table{{"A", 0}, {"B", 2}};
    for (int draw = 0; draw < 200; ++draw) ASSERT_EQ(ThreadLocalRandom::Choose(table), "B");
}

TEST(ThreadLocalRandomTest, EqualWeightsChooseBothKeys) {
    const WeightMap table{{"A", 1}, {"B", 1}};
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 400; ++draw) ++counts[ThreadLocalRandom::Choose(table)];
    // An even split gives about 200 each with a standard deviation of 10, so the limit of 100 lies
    // ten deviations away.
    EXPECT_GT(counts["A"], 100);
    EXPECT_GT(counts["B"], 100);
}

TEST(FixedSeedRandomTest, TheSameSeedMakesTheSameChoices) {
    const WeightMap table{{"A", 1}, {"B", 2}, {"C", 3}};
    FixedSeedRandom first(42);
    FixedSeedRandom second(42);
    // Both generators must be asked equally often, as each choice moves its generator on.
    for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(first.Choose(table), second.Choose(table));
}

TEST(WeightedChoiceTest, KeysAreTriedInTheMapsOwnOrder) {
    // A quarter of the sum 2 is 0.5, below the first key's weight of 1, so the result is whichever
    // key the map puts first.
    const auto lowQuarter = [](double start, double end) { return (end - start) * 0.25 + start; };
    const std::map<std::string, double> ascending{{"A", 1}, {"Z", 1}};
    const std::map<std::string, double, std::greater<>> descending{{"A", 1}, {"Z", 1}};
    EXPECT_EQ(ChooseWeighted(ascending, lowQuarter), "A");
    EXPECT_EQ(ChooseWeighted(descending, lowQuarter), "Z");
}

TEST(FixedSeedRandomTest, DrawsFollowTheSeededGenerator) {
    FixedSeedRandom random(7);
    platform::Random reference(7);
    // The two generators advance in step. The next line compares their second values, so adding a
    // draw to one side alone would break it.
    EXPECT_EQ(random.NextDouble(), reference.NextDouble());
    EXPECT_DOUBLE_EQ(random.Range(10.0, 20.0), 10.0 * reference.NextDouble() + 10.0);
}

}  // namespace
