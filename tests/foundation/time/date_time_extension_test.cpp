/*
 * Checks the date helpers: text formats, strict date parsing, Unix timestamps, folding spans into
 * a day, cutting to a resolution and shifting by offsets. Most rules are tables of cases run
 * through parameterised tests, with the moments written as text by At and Utc. DateTime equality
 * ignores the kind, so tests that care about the kind check it separately.
 */
#include "foundation/time/date_time_extension.h"
#include "date_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;


TEST(DateTimeExtensionTest, TextFormatsOfOneMoment) {
    const DateTime moment = At("2024-03-05T07:08:09.123");
    EXPECT_EQ(DateTimeExtension::ToString_DateTime(moment), "2024-03-05 07:08:09");
    EXPECT_EQ(DateTimeExtension::ToString_Date(moment), "2024-03-05");
    EXPECT_EQ(DateTimeExtension::ToString_HourMinute(moment), "07-08");
    // The Z is added without any conversion: the moment has an unspecified kind and its hour stays
    // 07.
    EXPECT_EQ(DateTimeExtension::ToString_ISO(moment), "2024-03-05T07:08:09.123Z");
    EXPECT_EQ(DateTimeExtension::ToFileName(moment), "2024-03-05-07-08-09");
    EXPECT_EQ(DateTimeExtension::ToString_DateTime(std::optional<DateTime>(moment)), "2024-03-05 07:08:09");
    EXPECT_EQ(DateTimeExtension::ToString_DateTime(std::optional<DateTime>()), "");
}

struct DateTextCase {
    std::string text;
    DateTime expected;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as the struct; it sets how a failing case is shown.
void PrintTo(const DateTextCase& c, std::ostream* out) { *out << "\"" << c.text << "\""; }

class DateTextTest : public testing::TestWithParam<DateTextCase> {};

TEST_P(DateTextTest, ReadsOnlyTheExactDateForm) {
    // Text that doesn't fit gives MinValue and no exception, so callers have to recognise a failed
    // read by that value.
    const DateTime read = DateTimeExtension::ToDateTime_Date(GetParam().text);
    EXPECT_EQ(read, GetParam().expected);
    EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
}

INSTANTIATE_TEST_SUITE_P(Texts, DateTextTest,
                         testing::Values(DateTextCase{"2024-03-05", At("2024-03-05")},
                                         DateTextCase{"2024-3-5", DateTime::MinValue},
                                         DateTextCase{" 2024-03-05", DateTime::MinValue},
                                         DateTextCase{"2024-03-05 ", DateTime::MinValue},
                                         DateTextCase{"2024-02-30", DateTime::MinValue},
                                         DateTextCase{"", DateTime::MinValue}));

struct UnixCase {
    DateTime moment;
    int64_t seconds;
};

void PrintTo(const UnixCase& c, std::ostream* out) { *out << c.moment.ToString("yyyy-MM-ddTHH:mm:ss.fffffff"); }

class UnixTimestampTest : public testing::TestWithParam<UnixCase> {};

TEST_P(UnixTimestampTest, CountsWholeSecondsTruncatedTowardZero) {
    EXPECT_EQ(DateTimeExtension::ToUnixTimestamp(GetParam().moment), GetParam().seconds);
}

// Half a second before 1970 is -0.5 and gives 0, and -1.5 gives -1, where rounding down would give
// -1 and -2. The unspecified moment is counted as it stands, with no time zone applied. The last
// case is 2147483648 seconds, one more than a signed 32-bit number holds, so it wraps to the
// lowest value.
INSTANTIATE_TEST_SUITE_P(Moments, UnixTimestampTest,
                         testing::Values(UnixCase{Utc("1970-01-01T00:00:01.9"), 1},
                                         UnixCase{Utc("1969-12-31T23:59:59.5"), 0},
                                         UnixCase{Utc("1969-12-31T23:59:58.5"), -1},
                                         UnixCase{At("2024-03-05T00:00"), 1709596800},
                                         // The seed has always been held in 32 bits: later moments wrap.
                                         UnixCase{Utc("2038-01-19T03:14:08"), -2147483648LL}));

TEST(DateTimeExtensionTest, FromUnixTimestampCountsMilliseconds) {
    // The argument is in milliseconds while ToUnixTimestamp returns seconds, so a value from one
    // can't be passed straight to the other: 1000 is one second after the start of 1970.
    const DateTime moment = DateTimeExtension::FromUnixTimestamp(1000);
    EXPECT_EQ(moment, At("1970-01-01T00:00:01"));
    EXPECT_EQ(moment.Kind(), DateTimeKind::Utc);
}

struct FoldCase {
    TimeSpan span;
    TimeSpan expected;
};

void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.span.ToString(); }

class TuncateDayTest : public testing::TestWithParam<FoldCase> {};

TEST_P(TuncateDayTest, FoldsASpanIntoOneDay) {
    EXPECT_EQ(DateTimeExtension::TuncateDay(GetParam().span), GetParam().expected);
}

// Whole days drop out, so 25 hours leave 1 and 2 days 3 hours leave 3, and minus 3 hours wraps to
// 21. Minus 30 minutes comes back unchanged, so the result is not always zero or more.
INSTANTIATE_TEST_SUITE_P(Spans, TuncateDayTest,
                         testing::Values(FoldCase{TimeSpan(25, 0, 0), TimeSpan(1, 0, 0)},
                                         FoldCase{TimeSpan(-3, 0, 0), TimeSpan(21, 0, 0)},
                                         FoldCase{TimeSpan(5, 0, 0), TimeSpan(5, 0, 0)},
                                         FoldCase{TimeSpan(2, 3, 0, 0), TimeSpan(3, 0, 0)},
                                         FoldCase{TimeSpan(24, 0, 0), TimeSpan::Zero},
                                         FoldCase{TimeSpan(0, -30, 0), TimeSpan(0, -30, 0)}));

TEST(DateTimeExtensionTest, TruncateCutsToWholeResolutionsAndKeepsTheKind) {
    const DateTime precise = DateTime::SpecifyKind(At("2024-03-05T07:08:09.1234567"), DateTimeKind::Utc);
    // The resolution is in ticks of 100 nanoseconds, so 10000 of them make a millisecond and
    // .1234567 becomes .123.
    const DateTime cut = DateTimeExtension::Truncate(precise, 10000);
    EXPECT_EQ(cut, At("2024-03-05T07:08:09.123"));
    EXPECT_EQ(cut.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtension::Truncate(DateTime::MaxValue, 10000).Ticks(), 3155378975999990000);
    // A resolution of zero is refused with an exception.
    EXPECT_THROW(DateTimeExtension::Truncate(precise, 0), std::invalid_argument);
}

struct ShiftCase {
    DateTime moment;
    TimeSpan offset;
    DateTime local;
};

void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.moment.ToString("yyyy-MM-ddTHH:mm:ss") << " by " << c.offset.ToString(); }

class OffsetShiftTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(OffsetShiftTest, ShiftsByTheOffsetAndStopsAtTheEndsOfTheRange) {
    EXPECT_EQ(DateTimeExtension::ToLocalTime(GetParam().moment, GetParam().offset), GetParam().local);
    // ToLocalTime adds the offset and ToUtcTime subtracts it, so the negated offset must lead to
    // the same moment.
    EXPECT_EQ(DateTimeExtension::ToUtcTime(GetParam().moment, -GetParam().offset), GetParam().local);
}

// A shift past either end of the range stops at that end instead of throwing. MinValue gets no
// special treatment otherwise: plus nine hours it becomes 09:00 on the first day.
INSTANTIATE_TEST_SUITE_P(Offsets, OffsetShiftTest,
                         testing::Values(ShiftCase{At("2024-03-04T15:00"), TimeSpan(9, 0, 0), At("2024-03-05T00:00")},
                                         ShiftCase{At("2024-03-05T03:00"), TimeSpan(-5, 0, 0), At("2024-03-04T22:00")},
                                         ShiftCase{DateTime::MinValue, TimeSpan(-5, 0, 0), DateTime::MinValue},
                                         ShiftCase{DateTime::MaxValue, TimeSpan(9, 0, 0), DateTime::MaxValue},
                                         ShiftCase{DateTime::MinValue, TimeSpan(9, 0, 0), At("0001-01-01T09:00")}));

TEST(DateTimeExtensionTest, HourOffsetsAndFixedZones) {
    // The explicit int8_t selects the overload that takes whole hours; a TimeSpan goes to the
    // other one.
    EXPECT_EQ(DateTimeExtension::ToLocalTime(At("2024-03-05T03:00"), int8_t{-3}), At("2024-03-05T00:00"));
    EXPECT_EQ(DateTimeExtension::ToKST(At("2024-03-05T03:00")), At("2024-03-05T12:00"));
    // Only the month and day are reset; the time of day stays 07:08:09.
    EXPECT_EQ(DateTimeExtension::FirstDayOfYear(At("2024-03-05T07:08:09")), At("2024-01-01T07:08:09"));
}

TEST(DateTimeExtensionTest, ShiftsKeepTheKind) {
    const DateTime utc = Utc("2024-03-05T03:00");
    EXPECT_EQ(DateTimeExtension::ToLocalTime(utc, TimeSpan(9, 0, 0)).Kind(), DateTimeKind::Utc);
    // This shift runs off the lower end, so the kind is checked on a result that was stopped at
    // the limit.
    EXPECT_EQ(DateTimeExtension::ToLocalTime(DateTime::MinValue, TimeSpan(-9, 0, 0)).Kind(), DateTimeKind::Unspecified);
}

}  // namespace
