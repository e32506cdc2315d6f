/*
 * Tests small helpers for rich text, byte sizes, zero checks, enum stepping, sequences, comma
 * grouping and times. The tests are independent of one another and state their inputs in place,
 * apart from a table for the comma texts and an enum declared for the stepping test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/collections/play_extension_method.h"
#include "foundation/extensions/byte_size_text.h"
#include "foundation/extensions/rich_text.h"
#include "foundation/extensions/sequence_helpers.h"
#include "foundation/extensions/zero_test.h"
#include "platform/core/enum_reflection.h"

// Undefined and Start share the value 0 on purpose, which gives the stepping test a duplicate. The
// values in order are 0, 0, 50 and 100.
QARVO_ENUM(LoadingStep, int32_t, Undefined = 0, Start = 0, Half = 50, Finish = 100)

namespace {

using namespace Extensions;

TEST(RichTextTest, ColourTagsAndNicknameTags) {
    EXPECT_EQ(ToGreenColorString("ok"), "<color=#32FF00>ok</color>");
    EXPECT_EQ(ToGrayColorString("off"), "<color=#8C8C8C>off</color>");
    EXPECT_EQ(TagRemoved(std::string("Hero#1234")), "Hero");
    EXPECT_EQ(TagRemoved(std::string("Hero")), "Hero");
    // The text is cut at the '#', so a leading one leaves nothing. A missing nickname also gives
    // an empty text instead of failing.
    EXPECT_EQ(TagRemoved(std::string("#1234")), "");
    EXPECT_EQ(TagRemoved(std::string("")), "");
    EXPECT_EQ(TagRemoved(std::nullopt), "");
}

TEST(ByteSizeTextTest, MegabytesAndWholeKilobytes) {
    // 1572864 is 1.5 times 1024 * 1024.
    EXPECT_EQ(ConvertByteToMB(1572864), "1.5");
    // Kilobytes are cut to whole numbers before they are written: 4095 bytes hold 3 full
    // kilobytes. The cut goes toward zero, so -2047 gives -1 and not -2.
    EXPECT_EQ(ConvertByteToKB(3 * 1024 + 1023), "3.0");
    EXPECT_EQ(ConvertByteToKB(-2047), "-1.0");
}

TEST(ZeroTestTest, OnlyZeroAndTheSmallestValueCount) {
    // The smallest positive float there is. Twice that already counts as non-zero, so IsZero does
    // not absorb ordinary rounding errors.
    const float smallest = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(IsZero(0.0f));
    EXPECT_TRUE(IsZero(-smallest));
    EXPECT_FALSE(IsZero(2 * smallest));
}

TEST(SequenceHelpersTest, NextStepsThroughTheValuesAndWraps) {
    EXPECT_EQ(Next(LoadingStep::Half), LoadingStep::Finish);
    EXPECT_EQ(Next(LoadingStep::Finish), LoadingStep::Undefined);
    // Two members share 0: the step after the first of them is the second, the same value.
    EXPECT_EQ(Next(LoadingStep::Start), LoadingStep::Start);
    // 7 is not a member of the enum; the step from it leads to the first value.
    EXPECT_EQ(Next(static_cast<LoadingStep>(7)), LoadingStep::Undefined);
}

TEST(SequenceHelpersTest, ForEachWalksInOrderAndStopsAtAFailure) {
    std::vector<int> seen;
    ForEach(std::vector<int>{1, 2, 3}, [&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    seen.clear();
    EXPECT_THROW(ForEach(std::vector<int>{1, 2, 3},
                         [&](int value) {
                             // Throws before the push, so 2 is not recorded, and 3 is missing
                             // because the walk ended there.
                             if (value == 2) throw std::runtime_error("stop");
                             seen.push_back(value);
                         }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(CountTrue({true, false, true, true}), 3u);
}

struct CommaCase {
    float value;
    bool useDecimal;
    std::string expected;
};

void PrintTo(const CommaCase& c, std::ostream* out) { *out << c.value << (c.useDecimal ? " with decimals" : ""); }

class CommaTextTest : public testing::TestWithParam<CommaCase> {};

TEST_P(CommaTextTest, GroupsFromAThousandOn) {
    EXPECT_EQ(PlayExtensionMethod::GetCommaText(GetParam().value, GetParam().useDecimal), GetParam().expected);
}

// Grouping is decided on the value before rounding: 999.999 is below a thousand, so it is rounded
// to "1000" without a comma. Below that limit two decimals are kept (12.345 gives "12.35"), from
// it on one (1234.56 gives "1,234.6"). Negative values are not grouped.
INSTANTIATE_TEST_SUITE_P(Values, CommaTextTest,
                         testing::Values(CommaCase{1234.56f, true, "1,234.6"}, CommaCase{999.999f, true, "1000"},
                                         CommaCase{12.345f, true, "12.35"}, CommaCase{-1234.5f, true, "-1234.5"},
                                         CommaCase{1234.56f, false, "1,235"}));

TEST(PlayExtensionMethodTest, MinutesAndSecondsDropWholeHours) {
    EXPECT_EQ(PlayExtensionMethod::GetTimeForSecond(75), "1 : 15");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped, the minutes are not
    // padded and the seconds are.
    EXPECT_EQ(PlayExtensionMethod::GetTimeForSecond(3725), "2 : 05");
    EXPECT_EQ(PlayExtensionMethod::GetTimeForSecond(3600), "0 : 00");
    // A tick is 100 nanoseconds, so 10000000 of them make one second.
    EXPECT_EQ(PlayExtensionMethod::GetTimeForTicks(int64_t{75} * 10000000), "1 : 15");
    EXPECT_EQ(PlayExtensionMethod::GetCommaText(1234567), "1,234,567");
    EXPECT_FLOAT_EQ(PlayExtensionMethod::CalculatePercent(25), 0.25f);
    EXPECT_EQ(PlayExtensionMethod::GetMaxExp(7), 21);
}

TEST(PlayExtensionMethodTest, TimeStampsCountMillisecondsFromTheEpoch) {
    const platform::DateTime local = PlayExtensionMethod::GetDateTimeFromTimeStamp(1000.4);
    EXPECT_EQ(local.Kind(), platform::DateTimeKind::Local);
    // Compared in universal time, so the result does not depend on the machine's time zone. The
    // 0.4 of a millisecond must be gone for the two to be equal.
    EXPECT_EQ(local.ToUniversalTime(), platform::DateTime(1970, 1, 1, 0, 0, 1));
}

}  // namespace
