/*
 * Checks how LocalTimeComparer finds daily, weekly and monthly resets on a clock shifted from UTC
 * by a fixed offset. Table rows go through Make, which turns a RuleSpec into the matching
 * constructor call, and each next reset is then asked for both as local time and as UTC. Further
 * tests cover IsAfterResetTime, which compares two UTC times against a rule, the unset last time
 * DateTime::MinValue, and the ranges the constructors accept.
 */
#include "foundation/time/local_time_comparer.h"
#include "date_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;
using Type = LocalTimeComparer::ComparerType;

TimeSpan Hours(int hours) { return TimeSpan(hours, 0, 0); }

// Filled by position, so a row names only what it needs: {Type::Daily, 9} is midnight at UTC+9,
// and a weekly or monthly rule left at its defaults resets on Monday or on the 1st. Monthly rows
// that set a day must fill in the weekday before it, though Make ignores it for them.
struct RuleSpec {
    Type type;
    int offsetHours;
    int hour = 0;
    DayOfWeek weekday = DayOfWeek::Monday;
    int dayOfMonth = 1;
};

// The arguments after the offset choose the kind: an hour alone is daily, a weekday and an hour
// weekly, two bytes monthly. A value over 255 would wrap in the cast before the constructor could
// refuse it, so 256 would arrive as 0.
LocalTimeComparer Make(const RuleSpec& spec) {
    const auto hour = static_cast<uint8_t>(spec.hour);
    switch (spec.type) {
        case Type::Daily:
            return LocalTimeComparer(Hours(spec.offsetHours), hour);
        case Type::Weekly:
            return LocalTimeComparer(Hours(spec.offsetHours), spec.weekday, hour);
        case Type::Monthly:
            break;
    }
    return LocalTimeComparer(Hours(spec.offsetHours), static_cast<uint8_t>(spec.dayOfMonth), hour);
}

struct NextResetCase {
    std::string name;
    RuleSpec rule;
    std::string lastTimeUtc;
    // The same instant as expectedUtc on the rule's own clock; at +9 the UTC text is nine hours
    // earlier and may fall on the previous day or month.
    std::string expectedLocal;
    std::string expectedUtc;
};

// GoogleTest picks this up by the argument's type; without it a failure would print the struct as
// raw bytes.
void PrintTo(const NextResetCase& c, std::ostream* out) { *out << c.name; }

class NextResetTest : public testing::TestWithParam<NextResetCase> {};

TEST_P(NextResetTest, GivesTheFirstResetAfterTheLastTime) {
    const auto& param = GetParam();
    const LocalTimeComparer rule = Make(param.rule);
    EXPECT_EQ(rule.GetNextResetLocalTime(Utc(param.lastTimeUtc)), At(param.expectedLocal));
    EXPECT_EQ(rule.GetNextResetUTCTime(Utc(param.lastTimeUtc)), At(param.expectedUtc));
}

const RuleSpec kDailyPlus9{Type::Daily, 9};
const RuleSpec kWeeklyPlus9{Type::Weekly, 9};

// The next reset lies strictly after the last time. At +9, 14:59:59 UTC is 23:59:59 local, one
// second before the reset, while 15:00:00 is midnight itself and gets the one a day later. 31
// January 15:00 UTC is already 1 February locally, so that row moves on to 1 March local, which is
// 29 February 15:00 UTC. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, NextResetTest,
    testing::Values(
        NextResetCase{"DailyLastSecondOfTheLocalDay", kDailyPlus9, "2024-03-04T14:59:59", "2024-03-05T00:00",
                      "2024-03-04T15:00"},
        NextResetCase{"DailyAtLocalMidnightGetsTheNextOne", kDailyPlus9, "2024-03-04T15:00:00", "2024-03-06T00:00",
                      "2024-03-05T15:00"},
        NextResetCase{"DailyMinusFive", {Type::Daily, -5}, "2024-03-05T03:00", "2024-03-05T00:00", "2024-03-05T05:00"},
        NextResetCase{"WeeklyFromWednesday", kWeeklyPlus9, "2024-03-06T01:00", "2024-03-11T00:00", "2024-03-10T15:00"},
        NextResetCase{"WeeklyJustAfterMondayMidnight", kWeeklyPlus9, "2024-03-03T15:30", "2024-03-11T00:00",
                      "2024-03-10T15:00"},
        NextResetCase{"WeeklyFromSunday2300", kWeeklyPlus9, "2024-03-10T14:00", "2024-03-11T00:00", "2024-03-10T15:00"},
        NextResetCase{"MonthlyFromTheLastDayOfJanuary", {Type::Monthly, 9}, "2024-01-31T01:00", "2024-02-01T00:00",
                      "2024-01-31T15:00"},
        NextResetCase{"MonthlyAtTheFirstGetsTheNextMonthAcrossFebruary", {Type::Monthly, 9}, "2024-01-31T15:00",
                      "2024-03-01T00:00", "2024-02-29T15:00"},
        NextResetCase{"MonthlyUtcFromLeapDay", {Type::Monthly, 0}, "2024-02-29T20:00", "2024-03-01T00:00",
                      "2024-03-01T00:00"},
        NextResetCase{"DailyBeforeTheHour", {Type::Daily, 0, 5}, "2024-03-05T04:59:59", "2024-03-05T05:00",
                      "2024-03-05T05:00"},
        NextResetCase{"DailyAfterTheHourOnlyLooksAtTheHour", {Type::Daily, 0, 5}, "2024-03-05T05:00:00",
                      "2024-03-06T05:00", "2024-03-06T05:00"},
        NextResetCase{"WeeklyLaterInTheWeek", {Type::Weekly, 0, 6, DayOfWeek::Friday}, "2024-03-05T10:00",
                      "2024-03-08T06:00", "2024-03-08T06:00"},
        NextResetCase{"WeeklySameDayBeforeTheHour", {Type::Weekly, 0, 6, DayOfWeek::Tuesday}, "2024-03-05T05:59",
                      "2024-03-05T06:00", "2024-03-05T06:00"},
        NextResetCase{"MonthlyLaterInTheMonth", {Type::Monthly, 0, 0, DayOfWeek::Sunday, 15}, "2024-02-10T08:00",
                      "2024-02-15T00:00", "2024-02-15T00:00"},
        NextResetCase{"MonthlyPastTheDayGoesToNextMonth", {Type::Monthly, 0, 3, DayOfWeek::Sunday, 28},
                      "2024-12-30T08:00", "2025-01-28T03:00", "2025-01-28T03:00"},
        NextResetCase{"MonthlyOnTheDayAfterTheHour", {Type::Monthly, 0, 3, DayOfWeek::Sunday, 28},
                      "2024-01-28T03:00", "2024-02-28T03:00", "2024-02-28T03:00"}),
    [](const auto& info) { return info.param.name; });

struct AfterResetCase {
    std::string nowUtc;
    bool expected;
};

void PrintTo(const AfterResetCase& c, std::ostream* out) { *out << c.nowUtc; }

class OneSecondRuleTest : public testing::TestWithParam<AfterResetCase> {};

// Last time 23:59:59 local at +9: the reset falls at 15:00:00 UTC and counts from one tick past 15:00:01.
TEST_P(OneSecondRuleTest, AResetCountsOnlyAfterTheSecondPastTheBoundary) {
    const LocalTimeComparer rule(Hours(9), uint8_t{0});
    EXPECT_EQ(rule.IsAfterResetTime(Utc(GetParam().nowUtc), Utc("2024-03-04T14:59:59")), GetParam().expected);
}

// The rows close in on the limit: the last time itself, the boundary, exactly one second past it,
// then 100 ns more, which is one tick.
INSTANTIATE_TEST_SUITE_P(Nows, OneSecondRuleTest,
                         testing::Values(AfterResetCase{"2024-03-04T14:59:59", false},
                                         AfterResetCase{"2024-03-04T15:00:00", false},
                                         AfterResetCase{"2024-03-04T15:00:01", false},
                                         AfterResetCase{"2024-03-04T15:00:01.0000001", true},
                                         AfterResetCase{"2024-03-05T09:00:00", true}));

class UnsetLastTimeTest : public testing::TestWithParam<int> {};

// With a negative offset the shift to local time would fall below the earliest date, so all three
// kinds of rule must get through that and still answer true.
TEST_P(UnsetLastTimeTest, AnUnsetLastTimeMeansAResetHasPassedForEveryOffset) {
    const TimeSpan offset = Hours(GetParam());
    const DateTime now = Utc("2024-03-05T12:00");
    EXPECT_TRUE(LocalTimeComparer(offset, uint8_t{0}).IsAfterResetTime(now, DateTime::MinValue));
    EXPECT_TRUE(LocalTimeComparer(offset, DayOfWeek::Monday, uint8_t{0}).IsAfterResetTime(now, DateTime::MinValue));
    EXPECT_TRUE(LocalTimeComparer(offset, uint8_t{1}, uint8_t{0}).IsAfterResetTime(now, DateTime::MinValue));
}

INSTANTIATE_TEST_SUITE_P(Offsets, UnsetLastTimeTest, testing::Values(-12, -5, 0, 9, 14));

// Five hours before MinValue cannot be represented, so the local time stops at 0001-01-01T00:00.
// That is itself a midnight and the reset must be later, hence 2 January local; taking the offset
// off again gives 05:00 UTC.
TEST(LocalTimeComparerTest, AnUnsetLastTimeUnderANegativeOffsetSaturatesInsteadOfFailing) {
    const LocalTimeComparer rule(Hours(-5), uint8_t{0});
    EXPECT_EQ(rule.GetNextResetLocalTime(DateTime::MinValue), At("0001-01-02T00:00"));
    EXPECT_EQ(rule.GetNextResetUTCTime(DateTime::MinValue), At("0001-01-02T05:00"));
}

TEST(LocalTimeComparerTest, EachConstructorMakesItsKindAndLeavesTheOtherFieldsZero) {
    const LocalTimeComparer daily(Hours(9), uint8_t{4});
    EXPECT_EQ(daily.ResetType, Type::Daily);
    EXPECT_EQ(daily.ResetHour, 4);
    EXPECT_EQ(daily.ResetDayOfWeek, DayOfWeek::Sunday);
    EXPECT_EQ(daily.ResetDayOfMonth, 0);
    const LocalTimeComparer weekly(Hours(9), DayOfWeek::Monday, uint8_t{0});
    EXPECT_EQ(weekly.ResetType, Type::Weekly);
    EXPECT_EQ(weekly.ResetDayOfMonth, 0);
    // The day comes before the hour. Both values are valid either way round, so a swap would not
    // throw and only the checks below would show it.
    const LocalTimeComparer monthly(Hours(-5), uint8_t{1}, uint8_t{2});
    EXPECT_EQ(monthly.ResetType, Type::Monthly);
    EXPECT_EQ(monthly.ResetDayOfMonth, 1);
    EXPECT_EQ(monthly.ResetHour, 2);
    EXPECT_EQ(monthly.Offset, Hours(-5));
}

// Hours run from 0 to 23 and days of the month from 1 to 28, the days every month has. The last
// line takes both upper limits at once.
TEST(LocalTimeComparerTest, RulesOutsideTheirRangeAreRefused) {
    EXPECT_THROW(LocalTimeComparer(Hours(0), uint8_t{24}), std::invalid_argument);
    EXPECT_THROW(LocalTimeComparer(Hours(0), uint8_t{0}, uint8_t{0}), std::invalid_argument);
    EXPECT_THROW(LocalTimeComparer(Hours(0), uint8_t{29}, uint8_t{0}), std::invalid_argument);
    EXPECT_NO_THROW(LocalTimeComparer(Hours(0), uint8_t{28}, uint8_t{23}));
}

}  // namespace
