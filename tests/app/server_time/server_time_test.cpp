/*
 * Checks a clock that holds a UTC time and an offset, and gives local time as their sum.
 * SetServerTime sets both, Advance moves UTC forward by a frame's seconds, and a clock never set
 * stays at the minimum date. The frame tests show that rounding happens per frame, so the error
 * adds up over a second.
 */
#include "app/server_time.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// SpecifyKind marks the parsed time as UTC without shifting its hours.
DateTime Utc(const char* text) { return DateTime::SpecifyKind(DateTime::Parse(text), DateTimeKind::Utc); }

TEST(ServerTimeTest, BeforeSignInTheClockStandsAtTheMinimumWithNoOffset) {
    const ServerTime clock;
    EXPECT_EQ(clock.Utc, DateTime::MinValue);
    EXPECT_EQ(clock.Offset, TimeSpan::Zero);
    EXPECT_EQ(clock.Local(), DateTime::MinValue);
}

TEST(ServerTimeTest, LocalTimeIsUtcPlusTheOffset) {
    ServerTime clock;
    // 15:00 plus nine hours is midnight, so the date moves on to the 5th as well.
    clock.SetServerTime(Utc("2024-03-04T15:00"), TimeSpan(9, 0, 0));
    EXPECT_EQ(clock.Utc, Utc("2024-03-04T15:00"));
    EXPECT_EQ(clock.Local(), DateTime::Parse("2024-03-05T00:00"));
    // Minus 330 minutes is minus 5 h 30 min, which takes 15:00 to 09:30 on the same day.
    clock.Offset = TimeSpan(0, -330, 0);
    EXPECT_EQ(clock.Local(), DateTime::Parse("2024-03-04T09:30"));
}

TEST(ServerTimeTest, AnUnsetClockWithANegativeOffsetStaysAtTheMinimum) {
    ServerTime clock;
    // The sum would fall before the smallest date, so Local has to stop at the minimum instead of
    // going under it.
    clock.Offset = TimeSpan(-5, 0, 0);
    EXPECT_EQ(clock.Local(), DateTime::MinValue);
}

struct FrameRateCase {
    int framesPerSecond;
    int64_t millisecondsAfterOneSecondOfFrames;
};

// GoogleTest finds this by its name and uses it to print the parameter in its output.
void PrintTo(const FrameRateCase& c, std::ostream* out) { *out << c.framesPerSecond << " fps"; }

class ServerTimeFrameTest : public testing::TestWithParam<FrameRateCase> {};

TEST_P(ServerTimeFrameTest, EachFrameAddsItsTimeRoundedToTheMillisecond) {
    ServerTime clock;
    const DateTime start = Utc("2024-03-04T15:00");
    clock.SetServerTime(start, TimeSpan::Zero);
    const int frames = GetParam().framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) clock.Advance(1.0 / frames);
    EXPECT_EQ((clock.Utc - start).Ticks(), GetParam().millisecondsAfterOneSecondOfFrames * TimeSpan::TicksPerMillisecond);
}

// At 60 fps a frame is 16.67 ms and counts as 17, so a second gives 1020 ms. At 50 fps it is
// exactly 20 ms, giving 1000. At 30 fps 33.33 ms counts as 33, giving 990.
INSTANTIATE_TEST_SUITE_P(FrameRates, ServerTimeFrameTest,
                         testing::Values(FrameRateCase{60, 60 * 17}, FrameRateCase{50, 1000}, FrameRateCase{30, 30 * 33}));

}  // namespace
