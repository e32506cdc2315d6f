#include "platform/datetime/time_span.h"

#include "date_time_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {

constexpr int64_t kMs = TimeSpan::TicksPerMillisecond;

struct FromCase {
    std::string what;
    std::function<TimeSpan()> make;
    int64_t ticks;
};

struct SpanComponentsCase {
    TimeSpan span;
    int32_t days, hours, minutes, seconds, milliseconds;
};

struct SpanFailureCase {
    std::string what;
    std::function<void()> run;
};

}  // namespace

TEST(TimeSpan, TickConstantsAreTheClassLibrarys) {
    EXPECT_EQ(TimeSpan::TicksPerMillisecond, 10'000);
    EXPECT_EQ(TimeSpan::TicksPerSecond, 10'000'000);
    EXPECT_EQ(TimeSpan::TicksPerMinute, 600'000'000);
    EXPECT_EQ(TimeSpan::TicksPerHour, 36'000'000'000);
    EXPECT_EQ(TimeSpan::TicksPerDay, 864'000'000'000);
    EXPECT_EQ(TimeSpan::Zero.Ticks(), 0);
    EXPECT_EQ(TimeSpan::MinValue.Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeSpan::MaxValue.Ticks(), std::numeric_limits<int64_t>::max());
}

TEST(TimeSpan, FloatingFactoriesRoundToTheNearestMillisecond) {
    const FromCase cases[] = {
        {"FromSeconds(0.0004)", [] { return TimeSpan::FromSeconds(0.0004); }, 0},
        {"FromSeconds(1e-7)", [] { return TimeSpan::FromSeconds(1e-7); }, 0},
        {"FromSeconds(0.0006)", [] { return TimeSpan::FromSeconds(0.0006); }, 1 * kMs},
        {"FromMilliseconds(1.5)", [] { return TimeSpan::FromMilliseconds(1.5); }, 2 * kMs},
        {"FromMilliseconds(-1.5)", [] { return TimeSpan::FromMilliseconds(-1.5); }, -2 * kMs},
        {"FromMilliseconds(2.4999)", [] { return TimeSpan::FromMilliseconds(2.4999); }, 2 * kMs},
        {"FromMilliseconds(-0.4)", [] { return TimeSpan::FromMilliseconds(-0.4); }, 0},
        {"FromDays(1.5)", [] { return TimeSpan::FromDays(1.5); }, 36 * TimeSpan::TicksPerHour},
        {"FromHours(-0.5)", [] { return TimeSpan::FromHours(-0.5); }, -30 * TimeSpan::TicksPerMinute},
        {"FromMinutes(0.25)", [] { return TimeSpan::FromMinutes(0.25); }, 15 * TimeSpan::TicksPerSecond},
        {"FromHours(1.0 / 3)", [] { return TimeSpan::FromHours(1.0 / 3); }, 20 * TimeSpan::TicksPerMinute},
        {"FromTicks(-7)", [] { return TimeSpan::FromTicks(-7); }, -7},
        {"TimeSpan(1, 2, 3)", [] { return TimeSpan(1, 2, 3); }, 3723 * TimeSpan::TicksPerSecond},
        {"TimeSpan(1, 0, 0, 0, 5)", [] { return TimeSpan(1, 0, 0, 0, 5); }, TimeSpan::TicksPerDay + 5 * kMs},
        {"TimeSpan(0, 25, -61, 0)", [] { return TimeSpan(0, 25, -61, 0); }, 23 * TimeSpan::TicksPerHour + 59 * TimeSpan::TicksPerMinute},
    };
    for (const auto& c : cases) EXPECT_EQ(c.make().Ticks(), c.ticks) << c.what;
}

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    const SpanComponentsCase cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5},
        {TimeSpan::FromHours(-1.5), 0, -1, -30, 0, 0},
        {TimeSpan::FromTicks(-1), 0, 0, 0, 0, 0},
        {TimeSpan::FromMilliseconds(-86'400'001), -1, 0, 0, 0, -1},
        {TimeSpan::MaxValue, 10'675'199, 2, 48, 5, 477},
        {TimeSpan::MinValue, -10'675'199, -2, -48, -5, -477},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpan, TotalsMeasureTheWholeSpan) {
    const TimeSpan ninetyMinutes = TimeSpan::FromMinutes(90);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalSeconds(), 5400.0);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalMilliseconds(), 5'400'000.0);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalDays(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(-2500).TotalSeconds(), -2.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(1).TotalMilliseconds(), 0.0001);
}

TEST(TimeSpan, ArithmeticAndComparison) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    EXPECT_EQ(hour + minute, TimeSpan(1, 1, 0));
    EXPECT_EQ(hour - minute, TimeSpan(0, 59, 0));
    EXPECT_EQ(minute - hour, TimeSpan(0, -59, 0));
    EXPECT_EQ(-hour, TimeSpan::FromHours(-1));
    EXPECT_EQ((-hour).Duration(), hour);
    TimeSpan running = hour;
    running += minute;
    running -= hour;
    EXPECT_EQ(running, minute);
    EXPECT_LT(minute, hour);
    EXPECT_GT(TimeSpan::Zero, -minute);
    EXPECT_EQ(TimeSpan::FromSeconds(60), minute);
}

TEST(TimeSpan, ResultsOutsideTheTickRangeAreOverflowErrors) {
    const SpanFailureCase overflows[] = {
        {"MaxValue + 1 tick", [] { (void)(TimeSpan::MaxValue + TimeSpan(1)); }},
        {"MinValue - 1 tick", [] { (void)(TimeSpan::MinValue - TimeSpan(1)); }},
        {"-MinValue", [] { (void)(-TimeSpan::MinValue); }},
        {"MinValue.Duration()", [] { (void)TimeSpan::MinValue.Duration(); }},
        {"FromDays(1e7 + 1e6)", [] { (void)TimeSpan::FromDays(1.1e7); }},
        {"FromMilliseconds(-1e300)", [] { (void)TimeSpan::FromMilliseconds(-1e300); }},
        {"FromSeconds(infinity)", [] { (void)TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()); }},
        {"TimeSpan(INT32_MAX days)", [] { (void)TimeSpan(std::numeric_limits<int32_t>::max(), 0, 0, 0); }},
        {"TimeSpan(INT32_MIN days)", [] { (void)TimeSpan(std::numeric_limits<int32_t>::min(), 0, 0, 0, 0); }},
    };
    for (const auto& c : overflows) EXPECT_THROW(c.run(), std::overflow_error) << c.what;
    EXPECT_THROW((void)TimeSpan::FromHours(std::nan("")), std::invalid_argument);
    EXPECT_EQ(TimeSpan::FromDays(10'675'198).Days(), 10'675'198);
}
