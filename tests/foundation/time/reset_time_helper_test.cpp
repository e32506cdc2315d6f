/*
 * Checks that ResetTimeHelper's countdowns and its reset checks agree on the same instant. ClockAt
 * builds a ServerTime whose offset decides where local midnight falls, and NextReset and Check
 * send a Rule to the daily, weekly or monthly call. The countdown ends one second past the reset
 * boundary, and the check turns true only after that.
 */
#include "foundation/time/reset_time_helper.h"
#include "date_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using QARVO::Lobby::ResetTimeHelper;


ServerTime ClockAt(const std::string& utc, int offsetHours) {
    ServerTime clock;
    clock.SetServerTime(Utc(utc), TimeSpan(offsetHours, 0, 0));
    return clock;
}

enum class Rule { Daily, Weekly, Monthly };

struct CountdownCase {
    std::string name;
    Rule rule;
    int offsetHours;
    std::string lastTimeUtc;
    std::string countdownEndUtc;
};

void PrintTo(const CountdownCase& c, std::ostream* out) { *out << c.name; }

// Monthly leaves the switch and is answered by the final return, so every path gives a result;
// Check below has the same shape.
DateTime NextReset(Rule rule, const ServerTime& clock, DateTime lastTime) {
    switch (rule) {
        case Rule::Daily:
            return ResetTimeHelper::GetNextDailyResetUTCTime(clock, lastTime);
        case Rule::Weekly:
            return ResetTimeHelper::GetNextWeeklyResetUTCTime(clock, lastTime);
        case Rule::Monthly:
            break;
    }
    return ResetTimeHelper::GetNextMonthlyResetUTCTime(clock, lastTime);
}

bool Check(Rule rule, const ServerTime& clock, DateTime lastTime) {
    switch (rule) {
        case Rule::Daily:
            return ResetTimeHelper::CheckDailyReset(clock, lastTime);
        case Rule::Weekly:
            return ResetTimeHelper::CheckWeeklyReset(clock, lastTime);
        case Rule::Monthly:
            break;
    }
    return ResetTimeHelper::CheckMonthlyReset(clock, lastTime);
}

class CountdownTest : public testing::TestWithParam<CountdownCase> {};

// A countdown reaches zero at the instant from which the check turns true one tick later.
TEST_P(CountdownTest, TheCheckTurnsTrueOneTickAfterTheCountdownEnds) {
    const auto& param = GetParam();
    const DateTime lastTime = Utc(param.lastTimeUtc);
    const DateTime end = Utc(param.countdownEndUtc);
    // This clock stands at the last time and supplies the offset; the copy below is the one moved
    // to the end.
    const ServerTime atEnd = ClockAt(param.lastTimeUtc, param.offsetHours);
    EXPECT_EQ(NextReset(param.rule, atEnd, lastTime), end);

    ServerTime clock = atEnd;
    // Only Utc is set, so the copy keeps its offset and the rule still uses the same local
    // midnight.
    clock.Utc = end;
    EXPECT_FALSE(Check(param.rule, clock, lastTime));
    clock.Utc = end.AddTicks(1);
    EXPECT_TRUE(Check(param.rule, clock, lastTime));
}

// Each end is the boundary plus one second. For DailyMinus5, 03:00 UTC is 22:00 local on 4 March,
// local midnight is 05:00 UTC, and the countdown ends at 05:00:01. The weekly rows reset on Monday
// and the monthly ones on the 1st, both at local midnight.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CountdownTest,
    testing::Values(CountdownCase{"DailyPlus9", Rule::Daily, 9, "2024-03-04T14:59:59", "2024-03-04T15:00:01"},
                    CountdownCase{"DailyPlus9AtMidnight", Rule::Daily, 9, "2024-03-04T15:00:00", "2024-03-05T15:00:01"},
                    CountdownCase{"DailyMinus5", Rule::Daily, -5, "2024-03-05T03:00", "2024-03-05T05:00:01"},
                    CountdownCase{"WeeklyFromWednesday", Rule::Weekly, 9, "2024-03-06T01:00", "2024-03-10T15:00:01"},
                    CountdownCase{"WeeklyFromSunday2300", Rule::Weekly, 9, "2024-03-10T14:00", "2024-03-10T15:00:01"},
                    CountdownCase{"MonthlyAcrossFebruary", Rule::Monthly, 9, "2024-01-31T15:00", "2024-02-29T15:00:01"},
                    CountdownCase{"MonthlyUtc", Rule::Monthly, 0, "2024-02-29T20:00", "2024-03-01T00:00:01"}),
    [](const auto& info) { return info.param.name; });

// Without a last time the count starts from the clock's own time, here Wednesday 10:00 local. The
// next local midnights are Thursday 7 March, Monday 11 March and 1 April, each at 15:00 UTC on the
// day before.
TEST(ResetTimeHelperTest, CountdownsFromNowAreUtcInstantsOneSecondPastTheBoundary) {
    const ServerTime clock = ClockAt("2024-03-06T01:00", 9);
    EXPECT_EQ(ResetTimeHelper::GetNextDailyResetTime(clock), Utc("2024-03-06T15:00:01"));
    EXPECT_EQ(ResetTimeHelper::GetNextWeeklyResetTime(clock), Utc("2024-03-10T15:00:01"));
    EXPECT_EQ(ResetTimeHelper::GetNextMonthlyResetTime(clock), Utc("2024-03-31T15:00:01"));
    EXPECT_EQ(ResetTimeHelper::GetNextDailyResetTime(clock).Kind(), DateTimeKind::Utc);
}

// A player whose record was made at UTC+9 sees local midnight at 15:00 UTC.
TEST(ResetTimeHelperTest, TheRuleFollowsTheClocksOffsetNotTheDevice) {
    // At +9 this is 19:00 on 4 March. 14:00 UTC is 23:00 on the same local day, and 15:00:02 is
    // two seconds into the next. With no offset that same instant is still 4 March, so nothing has
    // reset.
    const DateTime lastClaim = Utc("2024-03-04T10:00");
    EXPECT_FALSE(ResetTimeHelper::CheckDailyReset(ClockAt("2024-03-04T14:00", 9), lastClaim));
    EXPECT_TRUE(ResetTimeHelper::CheckDailyReset(ClockAt("2024-03-04T15:00:02", 9), lastClaim));
    EXPECT_FALSE(ResetTimeHelper::CheckDailyReset(ClockAt("2024-03-04T15:00:02", 0), lastClaim));
}

// The last time cannot be shifted back by five hours without leaving the date range; each check
// must still answer true.
TEST(ResetTimeHelperTest, AnUnsetLastTimeHasResetUnderANegativeOffset) {
    const ServerTime clock = ClockAt("2024-03-05T12:00", -5);
    EXPECT_TRUE(ResetTimeHelper::CheckDailyReset(clock, DateTime::MinValue));
    EXPECT_TRUE(ResetTimeHelper::CheckWeeklyReset(clock, DateTime::MinValue));
    EXPECT_TRUE(ResetTimeHelper::CheckMonthlyReset(clock, DateTime::MinValue));
}

}  // namespace
