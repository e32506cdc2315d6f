#include "platform/format/decimal_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

using platform::DecimalNumber;

namespace {

struct NumberTextCase {
    const char* text;
    std::optional<int64_t> expected;
};

class DecimalNumberTest : public testing::TestWithParam<NumberTextCase> {};

TEST_P(DecimalNumberTest, ReadsWhiteSpaceAndOneSignAroundDigitsOnly) {
    EXPECT_EQ(DecimalNumber::ReadInt64(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalNumberTest,
    testing::Values(NumberTextCase{"42", 42}, NumberTextCase{"-42", -42}, NumberTextCase{"+42", 42},
                    NumberTextCase{" 42 ", 42}, NumberTextCase{"\t\n\v\f\r42\r\n", 42}, NumberTextCase{"-0", 0},
                    NumberTextCase{"007", 7}, NumberTextCase{"9223372036854775807", kMax},
                    NumberTextCase{"-9223372036854775808", kMin}, NumberTextCase{"9223372036854775808", std::nullopt},
                    NumberTextCase{"", std::nullopt}, NumberTextCase{"  ", std::nullopt}, NumberTextCase{"+", std::nullopt},
                    NumberTextCase{"-", std::nullopt}, NumberTextCase{"+-4", std::nullopt}, NumberTextCase{"--4", std::nullopt},
                    NumberTextCase{"+ 4", std::nullopt}, NumberTextCase{"4 2", std::nullopt}, NumberTextCase{"4e2", std::nullopt},
                    NumberTextCase{"0x10", std::nullopt}, NumberTextCase{"4.0", std::nullopt}, NumberTextCase{"1,000", std::nullopt},
                    NumberTextCase{"\xD9\xA4\xD9\xA2", std::nullopt}));

TEST(DecimalNumber32Test, KeepsToTheRangeOfThirtyTwoBits) {
    EXPECT_EQ(DecimalNumber::ReadInt32("2147483647"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(DecimalNumber::ReadInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(DecimalNumber::ReadInt32("2147483648"), std::nullopt);
    EXPECT_EQ(DecimalNumber::ReadInt32(" -7 "), -7);
}

}  // namespace
