/*
 * Pins how a Period treats its ends and how a daily span moves to UTC. Init opens a missing end
 * and remembers the window, Override replaces it for a while, and Reset brings back what Init last
 * remembered. The Loaded helper sets both ends and then calls Init, so most tests start from an
 * initialised window.
 */
#include "data/dated_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::DateTime;
using platform::TimeSpan;

DateTime At(const std::string& text) { return DateTime::Parse(text); }

Period Loaded(DateTime start, DateTime end) {
    Period period;
    period.Start = start;
    period.End = end;
    period.Init();
    return period;
}

TEST(PeriodTest, TheOpenEndIsTheLastWholeMillisecond) {
    // A millisecond is 10,000 ticks, so the value ends in four zeros and the last 9,999 ticks of
    // the year 9999 lie after it. That is why MaxValue falls outside an open window below.
    EXPECT_EQ(Period::OpenEnd.Ticks(), 3155378975999990000);
    EXPECT_EQ(Period::OpenEnd, At("9999-12-31T23:59:59.999"));
}

TEST(PeriodTest, AWindowWithoutAnEndRunsToTheOpenEnd) {
    const Period period = Loaded(At("2024-03-01"), DateTime::MinValue);
    EXPECT_EQ(period.End, Period::OpenEnd);
    EXPECT_TRUE(period.InPeriod(At("2024-03-01")));
    EXPECT_TRUE(period.InPeriod(Period::OpenEnd));
    EXPECT_FALSE(period.InPeriod(DateTime::MaxValue));
    // Seven fractional digits reach a single tick, so this is the last moment before the start;
    // 2024 is a leap year, hence 29 February.
    EXPECT_FALSE(period.InPeriod(At("2024-02-29T23:59:59.9999999")));
}

TEST(PeriodTest, AWindowWithoutAStartRunsFromTheEarliestMoment) {
    const Period period = Loaded(DateTime::MinValue, At("2024-03-31"));
    EXPECT_TRUE(period.InPeriod(DateTime::MinValue));
    EXPECT_TRUE(period.InPeriod(At("2024-03-31")));
}

struct BoundaryCase {
    std::string name;
    DateTime moment;
    bool inside;
};

void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.name; }

class PeriodBoundaryTest : public testing::TestWithParam<BoundaryCase> {};

TEST_P(PeriodBoundaryTest, BothEndsAreIncludedTickForTick) {
    const Period period = Loaded(At("2024-03-01T00:00"), At("2024-03-31T23:59:59"));
    EXPECT_EQ(period.InPeriod(GetParam().moment), GetParam().inside);
}

// The last argument names each test after its row, so the names must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Moments, PeriodBoundaryTest,
                         testing::Values(BoundaryCase{"TickBeforeStart", At("2024-02-29T23:59:59.9999999"), false},
                                         BoundaryCase{"Start", At("2024-03-01T00:00"), true},
                                         BoundaryCase{"Inside", At("2024-03-15T12:00"), true},
                                         BoundaryCase{"End", At("2024-03-31T23:59:59"), true},
                                         BoundaryCase{"TickAfterEnd", At("2024-03-31T23:59:59.0000001"), false}),
                         [](const auto& info) { return info.param.name; });

TEST(PeriodTest, InitTwiceKeepsTheOpenEndAndRemembersTheCurrentWindow) {
    Period period = Loaded(At("2024-03-01"), DateTime::MinValue);
    period.Start = At("2024-04-01");
    // The second Init sees an End that is already OpenEnd and must leave it alone. It also
    // remembers the April start, so the Reset below returns to April and not to March.
    period.Init();
    EXPECT_EQ(period.End, Period::OpenEnd);
    period.Override(At("2025-01-01"), At("2025-02-01"));
    period.Reset();
    EXPECT_EQ(period.Start, At("2024-04-01"));
    EXPECT_EQ(period.End, Period::OpenEnd);
}

TEST(PeriodTest, ResetAfterOverrideGivesBackTheLoadedWindow) {
    Period period = Loaded(At("2024-03-01"), DateTime::MinValue);
    // Override treats MinValue as a missing end too, and opens it just as Init does.
    period.Override(At("2024-05-01"), DateTime::MinValue);
    EXPECT_EQ(period.Start, At("2024-05-01"));
    EXPECT_EQ(period.End, Period::OpenEnd);
    period.Override(At("2024-05-01"), At("2024-06-01"));
    EXPECT_FALSE(period.InPeriod(At("2024-06-02")));
    // Overrides do not stack: after two of them, Reset still goes back to the window remembered by
    // Init, not to the first override.
    period.Reset();
    EXPECT_EQ(period.Start, At("2024-03-01"));
    EXPECT_EQ(period.End, Period::OpenEnd);
}

TEST(PeriodTest, OnlyTheUntouchedDefaultWindowIsEmpty) {
    EXPECT_TRUE(Loaded(DateTime::MinValue, DateTime::MinValue).IsEmpty());
    EXPECT_FALSE(Loaded(At("2024-03-01"), DateTime::MinValue).IsEmpty());
    EXPECT_FALSE(Loaded(DateTime::MinValue, At("2024-03-01")).IsEmpty());
    // A period that has not been through Init does not report itself empty, unlike the loaded one
    // with both ends at MinValue.
    EXPECT_FALSE(Period{}.IsEmpty());
}

struct SpanCase {
    PeriodSpan local;
    int offsetHours;
    PeriodSpan utc;
};

void PrintTo(const SpanCase& c, std::ostream* out) { *out << c.local.Start.ToString() << " at " << c.offsetHours; }

class PeriodHelperTest : public testing::TestWithParam<SpanCase> {};

TEST_P(PeriodHelperTest, MovesADailyWindowToUtcWithinOneDay) {
    const PeriodSpan utc = PeriodHelper::GetUtcPeriodSpan(GetParam().local, TimeSpan(GetParam().offsetHours, 0, 0));
    EXPECT_EQ(utc.Start, GetParam().utc.Start);
    EXPECT_EQ(utc.End, GetParam().utc.End);
}

// UTC is local time minus the offset, wrapped into one day. At +9, 02:00 becomes -7 hours and
// wraps to 17:00 while 10:00 becomes 01:00, so Start may be later than End when the span crosses
// midnight. At -5, 20:00 becomes 25 hours and wraps to 01:00.
INSTANTIATE_TEST_SUITE_P(
    Offsets, PeriodHelperTest,
    testing::Values(SpanCase{{TimeSpan(12, 0, 0), TimeSpan(14, 0, 0)}, 9, {TimeSpan(3, 0, 0), TimeSpan(5, 0, 0)}},
                    SpanCase{{TimeSpan(2, 0, 0), TimeSpan(10, 0, 0)}, 9, {TimeSpan(17, 0, 0), TimeSpan(1, 0, 0)}},
                    SpanCase{{TimeSpan(20, 0, 0), TimeSpan(23, 0, 0)}, -5, {TimeSpan(1, 0, 0), TimeSpan(4, 0, 0)}}));

}  // namespace
