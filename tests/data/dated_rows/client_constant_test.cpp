/*
 * Runs ClientConstant::ClampMoney over a table of balances and rewards. The result is the part of
 * the reward that may be applied, not the new balance, and the table shows gold held between 0 and
 * 999999999 while other types pass through.
 */
#include "data/client_constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kJewel = 101;
constexpr int32_t kGold = 102;
constexpr int32_t kStamina = 103;
constexpr int32_t kSeasonPoint = 301;

struct ClampCase {
    int32_t type;
    int64_t current;
    int64_t reward;
    int64_t applied;
};

void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.type << ": " << c.current << " + " << c.reward; }

class ClampMoneyTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampMoneyTest, KeepsBoundedBalancesBetweenZeroAndTheLimit) {
    const auto& param = GetParam();
    EXPECT_EQ(ClientConstant::ClampMoney(static_cast<MoneyType>(param.type), param.current, param.reward), param.applied);
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Gold at 999999990 has room for 9 more, so a reward of 100 yields 9. A balance already above the
// limit gains nothing but can still be spent. The kMax and kMin rows would overflow if balance and
// reward were simply added.
INSTANTIATE_TEST_SUITE_P(Balances, ClampMoneyTest,
                         testing::Values(ClampCase{kGold, 999999990, 100, 9}, ClampCase{kGold, 50, -80, -50},
                                         ClampCase{kGold, 1200000000, 500, 0},
                                         ClampCase{kGold, 1200000000, -500, -500},
                                         ClampCase{kSeasonPoint, 5, 100, 100},
                                         ClampCase{kJewel, 0, 999999999, 999999999},
                                         ClampCase{kStamina, 10, 5, 5},
                                         ClampCase{0, 999999999, 5, 5},
                                         ClampCase{kGold, 5, kMax, 999999994},
                                         ClampCase{kGold, 5, kMin, -5}));

}  // namespace
