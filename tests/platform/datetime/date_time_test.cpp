/*
 * Tests the calendar and arithmetic side of DateTime. A value is a count of ticks from the start
 * of year 1 plus a Kind label, and the tests check the calendar parts taken from the ticks, the
 * operations that move them, and the label that must survive each move. Equality looks at ticks
 * alone, so Kind has its own checks. Limits matter throughout: a result outside years 1 to 9999
 * must throw out_of_range. The last test reads the real clock under a fixed time zone.
 */
#include "platform/datetime/date_time.h"

#include "date_time_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {

// One flag drives two checks, IsLeapYear and the length of February, so the two functions cannot
// disagree.
struct YearCase {
    int32_t year;
    bool leap;
};

// Months may be negative, and the expected value includes the time of day, which a shift must
// leave alone.
struct MonthShiftCase {
    DateTime start;
    int32_t months;
    DateTime expected;
};

// Each expected part is written out by hand instead of being computed, so a mistake in the
// conversion cannot hide in the expectation.
struct ComponentsCase {
    DateTime value;
    int32_t year, month, day, hour, minute, second, millisecond;
    DayOfWeek dayOfWeek;
    int32_t dayOfYear;
};

// Holds the call in a function, so that it runs, and throws, inside EXPECT_THROW and not while the
// table is being built. The label tells failing rows apart.
struct FailureCase {
    std::string what;
    std::function<void()> run;
};

// Wraps operations with different argument types behind one signature, so a single loop can apply
// them all to each kind.
struct KindCase {
    std::string what;
    std::function<DateTime(DateTime)> apply;
};

}  // namespace

TEST(DateTime, LeapYearsFollowTheGregorianRule) {
    // 100 and 1900 divide by 100 but not by 400 and are common years, while 400 and 2000 divide by
    // 400 and are leap years. 9996 is the last leap year in range.
    const YearCase cases[] = {{1, false}, {4, true},     {100, false}, {400, true},  {1900, false},
                              {2000, true}, {2023, false}, {2024, true}, {2100, false}, {9996, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    EXPECT_THROW((void)DateTime::IsLeapYear(0), std::out_of_range);
    EXPECT_THROW((void)DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 719,162 days lie between 1 January of year 1 and 1 January 1970; times 864,000,000,000 ticks
    // a day, that is the number here.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // The constructor goes no finer than milliseconds, and one holds 10,000 ticks, so the last
    // 9999 ticks are added by hand.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
    // Needs a line of its own, as the comparison above also holds for an Unspecified value.
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, Components) {
    // Day 60 appears twice: it is 29 February in 2024 (31 + 29), but 1 March in 1900 (31 + 28 +
    // 1), which was not a leap year. The year 2000 ends on day 366. MaxValue shows that the
    // milliseconds are cut to 999, not rounded up.
    const ComponentsCase cases[] = {
        {DateTime(2024, 2, 29, 13, 45, 30, 123), 2024, 2, 29, 13, 45, 30, 123, DayOfWeek::Thursday, 60},
        {DateTime::MinValue, 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
        {DateTime(2000, 12, 31), 2000, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 366},
        {DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},
        {DateTime(2023, 12, 31, 23, 59, 59), 2023, 12, 31, 23, 59, 59, 0, DayOfWeek::Sunday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.Hour(), c.hour);
        EXPECT_EQ(c.value.Minute(), c.minute);
        EXPECT_EQ(c.value.Second(), c.second);
        EXPECT_EQ(c.value.Millisecond(), c.millisecond);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
    }
    const DateTime afternoon(2024, 2, 29, 13, 45, 30, DateTimeKind::Utc);
    EXPECT_EQ(afternoon.Date(), DateTime(2024, 2, 29));
    // Date cuts the time but keeps the label. The comparison before it cannot show that, because
    // its right side is Unspecified and still compares equal.
    EXPECT_EQ(afternoon.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(afternoon.TimeOfDay(), TimeSpan(13, 45, 30));
}

// Walks consecutive days across four centuries: each step must move exactly one calendar day.
TEST(DateTime, ConsecutiveDaysWalkTheCalendar) {
    DateTime day(1600, 1, 1);
    // Starts as if 31 December 1599 had just been visited, so the first pass needs no special
    // case. 1599 is a common year, hence day 365.
    int previousYear = 1599, previousMonth = 12, previousDay = 31, previousDayOfYear = 365;
    // 1 January 1600 was a Saturday. Starting one weekday earlier lets the same (weekday + 1) % 7
    // step serve the first day too.
    int weekday = static_cast<int>(DayOfWeek::Saturday) - 1;
    // Ends after 31 December 2400, so the walk meets the leap century years 1600, 2000 and 2400 as
    // well as common ones such as 1700 and 1900.
    while (day.Year() < 2401) {
        const bool sameMonth = day.Day() == previousDay + 1 && day.Month() == previousMonth;
        // A new month may begin only after the last day of the previous one, as given by
        // DaysInMonth, and December must be followed by January.
        const bool nextMonth = day.Day() == 1 && previousDay == DateTime::DaysInMonth(previousYear, previousMonth) &&
                               (day.Month() == previousMonth + 1 || (day.Month() == 1 && previousMonth == 12));
        // The assertions are fatal on purpose of output: one wrong day would otherwise make the
        // later days fail as well.
        ASSERT_TRUE(sameMonth || nextMonth) << day.ToString();
        ASSERT_EQ(day.Year(), day.Month() == 1 && day.Day() == 1 ? previousYear + 1 : previousYear) << day.ToString();
        ASSERT_EQ(day.DayOfYear(), day.Month() == 1 && day.Day() == 1 ? 1 : previousDayOfYear + 1) << day.ToString();
        ASSERT_EQ(static_cast<int>(day.DayOfWeek()), (weekday + 1) % 7) << day.ToString();
        // Rebuilds the day from its own parts, which checks the way from calendar to ticks against
        // the way back.
        ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()), day);
        previousYear = day.Year();
        previousMonth = day.Month();
        previousDay = day.Day();
        previousDayOfYear = day.DayOfYear();
        weekday = (weekday + 1) % 7;
        // Comes last, since the previous* values must be taken from the day just checked before it
        // moves on.
        day = day.AddDays(1);
    }
}

TEST(DateTime, AddMonthsClampsTheDayToTheTargetMonth) {
    // A day the target month lacks becomes that month's last day: 31 January plus 13 months is 28
    // February 2025. Going back crosses years too, so August 2024 minus 18 months is February
    // 2023. In the last row, 9998 years of 12 months plus 11 make 119,987, which reaches December
    // 9999.
    const MonthShiftCase cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 31), 13, DateTime(2025, 2, 28)},
        {DateTime(2024, 8, 31), -18, DateTime(2023, 2, 28)},
        {DateTime(2024, 1, 31), 0, DateTime(2024, 1, 31)},
        {DateTime(2024, 1, 31, 18, 30, 15, 250), 1, DateTime(2024, 2, 29, 18, 30, 15, 250)},
        {DateTime(1, 1, 1), 119'987, DateTime(9999, 12, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.start.ToString() << " + " << c.months << " months";
    }
}

TEST(DateTime, AddYearsTurnsLeapDayIntoTheLastOfFebruary) {
    const DateTime leapDay(2024, 2, 29, 8, 0, 0);
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 8, 0, 0));
    EXPECT_EQ(leapDay.AddYears(-1), DateTime(2023, 2, 28, 8, 0, 0));
    EXPECT_EQ(leapDay.AddYears(4), DateTime(2028, 2, 29, 8, 0, 0));
    // 2100 is divisible by 4 but is a common year, so adding a multiple of four years does not
    // always keep the 29th.
    EXPECT_EQ(leapDay.AddYears(76), DateTime(2100, 2, 28, 8, 0, 0));
}

TEST(DateTime, FloatingAddsRoundToTheNearestMillisecond) {
    const DateTime start(2024, 1, 1, 12, 0, 0);
    // 0.0004 seconds is 0.4 milliseconds and rounds to nothing, while the halves below round away
    // from zero, to +1 and -1 millisecond.
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddMilliseconds(0.5), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddMilliseconds(-0.5), start.AddTicks(-TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddDays(0.5), DateTime(2024, 1, 2));
    EXPECT_EQ(start.AddDays(-1.25), DateTime(2023, 12, 31, 6, 0, 0));
    // A third of an hour has no exact binary form; rounding to the millisecond is what makes it
    // exactly 20 minutes.
    EXPECT_EQ(start.AddHours(1.0 / 3), DateTime(2024, 1, 1, 12, 20, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 1, 1, 13, 30, 0));
    // Adding a TimeSpan works in whole ticks and skips that rounding, so even a single tick
    // counts.
    EXPECT_EQ(start.Add(TimeSpan(1)), start.AddTicks(1));
}

TEST(DateTime, SubtractionGivesSpansAndMovesBack) {
    const DateTime later(2024, 3, 1);
    const DateTime earlier(2024, 2, 28, 12, 0, 0);
    // From noon on 28 February to midnight on 1 March is 36 hours, because 2024 has a 29 February
    // in between.
    EXPECT_EQ(later - earlier, TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(earlier - later, TimeSpan(-1, -12, 0, 0));
    EXPECT_EQ(later.Subtract(earlier), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(later - TimeSpan(1, 12, 0, 0), earlier);
    EXPECT_EQ(later.Subtract(TimeSpan::FromHours(36)), earlier);
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
    // Works on a copy, because the compound operators change their left side and earlier is still
    // needed for the final comparison.
    DateTime moving = earlier;
    moving += TimeSpan::FromHours(36);
    EXPECT_EQ(moving, later);
    moving -= TimeSpan::FromHours(36);
    EXPECT_EQ(moving, earlier);
}

TEST(DateTime, ArithmeticKeepsTheKind) {
    const KindCase operations[] = {
        {"AddTicks", [](DateTime d) { return d.AddTicks(5); }},
        {"AddDays", [](DateTime d) { return d.AddDays(-2.5); }},
        {"AddMonths", [](DateTime d) { return d.AddMonths(1); }},
        {"AddYears", [](DateTime d) { return d.AddYears(-3); }},
        {"+ TimeSpan", [](DateTime d) { return d + TimeSpan::FromHours(30); }},
        {"- TimeSpan", [](DateTime d) { return d - TimeSpan::FromHours(30); }},
        {"Date", [](DateTime d) { return d.Date(); }},
    };
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        // Starting on the 31st sends AddMonths(1) through the clamp to 29 February, so the
        // shortened result must keep its kind too.
        const DateTime start(2024, 1, 31, 10, 0, 0, kind);
        for (const auto& operation : operations) {
            EXPECT_EQ(operation.apply(start).Kind(), kind) << operation.what << " on " << KindName(kind);
        }
    }
}

TEST(DateTime, ComparisonIgnoresTheKind) {
    const DateTime utc(2024, 1, 1, 9, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 1, 1, 9, 0, 0, DateTimeKind::Local);
    const DateTime unspecified(2024, 1, 1, 9, 0, 0);
    // 9:00 Utc equals 9:00 Local whatever the time zone, as no conversion happens. Code that mixes
    // kinds must convert first.
    EXPECT_EQ(utc, local);
    EXPECT_EQ(local, unspecified);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(unspecified, utc.AddTicks(-1));
    EXPECT_EQ(utc - local, TimeSpan::Zero);
    // SpecifyKind replaces the label and leaves the ticks alone; it does not convert between
    // zones.
    const DateTime respecified = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(respecified.Kind(), DateTimeKind::Local);
    EXPECT_EQ(respecified.Ticks(), utc.Ticks());
}

TEST(DateTime, ConstructorsRefuseOutOfRangeParts) {
    // Most rows go one step past a limit, such as hour 24 or minute 60. The February rows show
    // that the day limit depends on the year as well as the month. The last two pass a raw tick
    // count, with limits of 0 and MaxTicks.
    const FailureCase cases[] = {
        {"year 0", [] { (void)DateTime(0, 1, 1); }},
        {"year 10000", [] { (void)DateTime(10000, 1, 1); }},
        {"month 0", [] { (void)DateTime(2024, 0, 1); }},
        {"month 13", [] { (void)DateTime(2024, 13, 1); }},
        {"day 0", [] { (void)DateTime(2024, 1, 0); }},
        {"Feb 30 in a leap year", [] { (void)DateTime(2024, 2, 30); }},
        {"Feb 29 in a common year", [] { (void)DateTime(2023, 2, 29); }},
        {"April 31", [] { (void)DateTime(2024, 4, 31); }},
        {"hour 24", [] { (void)DateTime(2024, 1, 1, 24, 0, 0); }},
        {"minute 60", [] { (void)DateTime(2024, 1, 1, 0, 60, 0); }},
        {"second -1", [] { (void)DateTime(2024, 1, 1, 0, 0, -1); }},
        {"millisecond 1000", [] { (void)DateTime(2024, 1, 1, 0, 0, 0, 1000); }},
        {"negative ticks", [] { (void)DateTime(int64_t{-1}); }},
        {"ticks past the maximum", [] { (void)DateTime(DateTime::MaxTicks + 1); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.run(), std::out_of_range) << c.what;
}

TEST(DateTime, ArithmeticPastMinOrMaxIsAnError) {
    // Covers small steps over either end as well as huge ones. Extreme spans, NaN and infinity
    // must throw like the rest and not wrap round or turn into a plausible date.
    const FailureCase cases[] = {
        {"MaxValue + 1 tick", [] { (void)DateTime::MaxValue.AddTicks(1); }},
        {"MinValue - 1 tick", [] { (void)DateTime::MinValue.AddTicks(-1); }},
        {"MaxValue + 1 day", [] { (void)DateTime::MaxValue.AddDays(1); }},
        {"MinValue - 1 ms", [] { (void)DateTime::MinValue.AddMilliseconds(-1); }},
        {"MaxValue + 1 month", [] { (void)DateTime::MaxValue.AddMonths(1); }},
        {"MinValue - 1 year", [] { (void)DateTime::MinValue.AddYears(-1); }},
        {"MinValue - 1 tick span", [] { (void)(DateTime::MinValue - TimeSpan(1)); }},
        {"MaxValue + TimeSpan::MaxValue", [] { (void)(DateTime::MaxValue + TimeSpan::MaxValue); }},
        {"MinValue + TimeSpan::MinValue", [] { (void)(DateTime::MinValue + TimeSpan::MinValue); }},
        {"MaxValue - TimeSpan::MinValue", [] { (void)(DateTime::MaxValue - TimeSpan::MinValue); }},
        {"AddDays(NaN)", [] { (void)DateTime::MinValue.AddDays(std::nan("")); }},
        {"AddDays(1e300)", [] { (void)DateTime::MinValue.AddDays(1e300); }},
        {"AddHours(-infinity)", [] { (void)DateTime::MaxValue.AddHours(-INFINITY); }},
        {"AddMonths(120001)", [] { (void)DateTime::MinValue.AddMonths(120'001); }},
        {"AddYears(10001)", [] { (void)DateTime::MinValue.AddYears(10'001); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.run(), std::out_of_range) << c.what;
    // The limits themselves are allowed: moving the full distance from MinValue lands exactly on
    // MaxValue.
    EXPECT_EQ(DateTime::MinValue.AddTicks(DateTime::MaxTicks), DateTime::MaxValue);
    // Years 1 to 9999 hold 3,652,059 days, so the last is 3,652,058 days after the first. Date
    // then removes the 23:59:59.9999999 that MaxValue carries.
    EXPECT_EQ(DateTime::MaxValue.AddDays(-3'652'058).Date(), DateTime::MinValue);
}

TEST(DateTime, ClockReadingsCarryTheirKinds) {
    // Must stand before the clock readings, and must be a named object: a temporary would be
    // destroyed at the end of this line, before the first reading.
    const platform::testing::ScopedTimeZone zone(platform::testing::kNineHoursAhead);
    // Utc is read before local, so the time that passes between the two can only widen the
    // difference. In the other order it could fall just short of nine hours and fail the lower
    // limit below.
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    const DateTime today = DateTime::Today();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(today.Kind(), DateTimeKind::Local);
    EXPECT_EQ(today.TimeOfDay(), TimeSpan::Zero);
    EXPECT_GE(utc.Year(), 2024);
    const TimeSpan aheadOfUtc = local - utc;
    EXPECT_GE(aheadOfUtc, TimeSpan::FromHours(9));
    // Leaves room for a slow run between the two readings but still catches an offset that is an
    // hour too large.
    EXPECT_LT(aheadOfUtc, TimeSpan::FromHours(10));
}
