/*
 * Checks the texts made from time spans and seconds, the month lengths and the reading of
 * timestamp fields. Tables cover remaining time and in-game time, where most edge cases lie. The
 * unit words are passed in, except in one test that takes them from the current language.
 */
#include "foundation/extensions/time_text.h"

#include "foundation/locale/code_locale_manager.h"
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::TimeSpan;
using namespace Extensions;

// Fixed words keep the table's expected texts independent of the language in use.
const TimeSpanUnitWords kWords{"d", "h", "m", "s"};

struct RemainingCase {
    std::string name;
    TimeSpan span;
    // The largest number of parts to write, counted from the largest unit present; zero or less
    // gives an empty text.
    int32_t depth;
    std::string expected;
};

void PrintTo(const RemainingCase& c, std::ostream* out) { *out << c.name; }

class RemainingTimeTest : public testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingTimeTest, WritesAtMostDepthPartsLargestFirst) {
    EXPECT_EQ(ToLocaleString(GetParam().span, GetParam().depth, kWords), GetParam().expected);
}

// TimeSpan takes days, hours, minutes, seconds, or the last three. A zero part in the middle is
// skipped without using up depth: 1 day and 5 minutes at depth 2 give "1d 5m". Seconds are written
// even when zero if depth is left, so 5 minutes give "5m 0s". A span already passed reads "0s".
INSTANTIATE_TEST_SUITE_P(
    Spans, RemainingTimeTest,
    testing::Values(RemainingCase{"DaysAndMinutesSkipZeroHours", TimeSpan(1, 0, 5, 0), 2, "1d 5m"},
                    RemainingCase{"SecondsAlone", TimeSpan(0, 0, 7), 2, "7s"},
                    RemainingCase{"HoursAloneAtDepthOne", TimeSpan(2, 30, 0), 1, "2h"},
                    RemainingCase{"ZeroAtDepthThree", TimeSpan::Zero, 3, "0s"},
                    RemainingCase{"AllFourParts", TimeSpan(3, 4, 5, 6), 4, "3d 4h 5m 6s"},
                    RemainingCase{"SecondsCompleteTheText", TimeSpan(0, 5, 0), 2, "5m 0s"},
                    RemainingCase{"DepthZero", TimeSpan(3, 4, 5, 6), 0, ""},
                    RemainingCase{"NegativeDepth", TimeSpan(3, 4, 5, 6), -1, ""},
                    RemainingCase{"PassedTimeReadsZero", TimeSpan(-1, -2, -3, -4), 2, "0s"},
                    RemainingCase{"PassedSecondReadsZero", TimeSpan(0, 0, -1), 1, "0s"}),
    [](const auto& info) { return info.param.name; });

TEST(RemainingTimeTest, UnitWordsFollowTheNumbersDirectly) {
    const TimeSpanUnitWords korean{"일", "시간", "분", "초"};
    EXPECT_EQ(ToLocaleString(TimeSpan(1, 2, 0, 0), 2, korean), "1일 2시간");
}

TEST(RemainingTimeTest, TheCurrentLanguageGivesTheUnitWords) {
    // The expected text is built from the same lookups, so the test holds whichever language is
    // loaded, or none.
    const std::string day = CodeLocaleManager::GetValue(CodeLocale::Extensions_TimeSpan_Day);
    const std::string second = CodeLocaleManager::GetValue(CodeLocale::Extensions_TimeSpan_Second);
    EXPECT_EQ(ToLocaleString(TimeSpan(2, 0, 0, 9), 2), "2" + day + " 9" + second);
}

struct InGameCase {
    int32_t seconds;
    std::string expected;
};

void PrintTo(const InGameCase& c, std::ostream* out) { *out << c.seconds; }

class InGameTimeTest : public testing::TestWithParam<InGameCase> {};

TEST_P(InGameTimeTest, ReadsMinutesAndSeconds) { EXPECT_EQ(ToTimeStringInGame(GetParam().seconds), GetParam().expected); }

// Minutes are not carried into hours, so 3900 seconds read "65:00". Negative seconds read as zero.
INSTANTIATE_TEST_SUITE_P(Seconds, InGameTimeTest,
                         testing::Values(InGameCase{75, "01:15"}, InGameCase{3900, "65:00"}, InGameCase{59, "00:59"},
                                         InGameCase{0, "00:00"}, InGameCase{-5, "00:00"}));

TEST(TimeTextTest, LobbyTimesAndMonthLengths) {
    EXPECT_EQ(ToTimeStringInLobby(3600), "");
    // 2024 is a leap year and 2023 is not; the day of the month plays no part.
    EXPECT_EQ(GetDaysInMonth(platform::DateTime(2024, 2, 10)), 29);
    EXPECT_EQ(GetDaysInMonth(platform::DateTime(2023, 2, 10)), 28);
}

TEST(TimeTextTest, ParseTimestampReadsOnlyTimestampFields) {
    const platform::Timestamp stamp{1709596800000000};
    EXPECT_EQ(ParseTimestamp(platform::Value(stamp)), stamp);
    // An empty value and a date written as text are both refused with an exception, so a caller
    // cannot mistake either for a real time.
    EXPECT_THROW(ParseTimestamp(platform::Value()), std::invalid_argument);
    EXPECT_THROW(ParseTimestamp(platform::Value("2024-03-05")), std::invalid_argument);
}

}  // namespace
