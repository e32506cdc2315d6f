/*
 * Checks the clock that adds elapsed running time to the time given at sign-in. Follow takes the
 * total elapsed so far, SetServerTime ties the server's time to the latest such reading, and later
 * Follow calls move Utc on by the difference. Local adds the offset to Utc and stops at the
 * minimum date.
 */
#include "foundation/time/server_time.h"
#include "date_texts.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;


TEST(ServerTimeTest, BeforeSignInTheClockStandsAtTheMinimumWithNoOffset) {
    const ServerTime clock;
    EXPECT_EQ(clock.Utc, DateTime::MinValue);
    EXPECT_EQ(clock.Offset, TimeSpan::Zero);
    EXPECT_EQ(clock.Local(), DateTime::MinValue);
}

TEST(ServerTimeTest, LocalTimeIsUtcPlusTheOffset) {
    ServerTime clock;
    clock.SetServerTime(Utc("2024-03-04T15:00"), TimeSpan(9, 0, 0));
    EXPECT_EQ(clock.Utc, Utc("2024-03-04T15:00"));
    EXPECT_EQ(clock.Local(), DateTime::Parse("2024-03-05T00:00"));
    // Minus 330 minutes is five and a half hours back, so offsets need not be whole hours: 15:00
    // becomes 09:30.
    clock.Offset = TimeSpan(0, -330, 0);
    EXPECT_EQ(clock.Local(), DateTime::Parse("2024-03-04T09:30"));
}

TEST(ServerTimeTest, AnUnsetClockWithANegativeOffsetStaysAtTheMinimum) {
    ServerTime clock;
    clock.Offset = TimeSpan(-5, 0, 0);
    EXPECT_EQ(clock.Local(), DateTime::MinValue);
}

// Both elapsed values are readings of one running total, not frame lengths; their difference is
// what the clock must gain.
struct FollowCase {
    const char* name;
    std::chrono::nanoseconds elapsedAtSignIn;
    std::chrono::nanoseconds elapsedNow;
    int64_t expectedTicks;
};

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }

class ServerTimeFollowTest : public testing::TestWithParam<FollowCase> {};

// The clock is the sign-in time plus the elapsed time, in whole ticks: never a sum of rounded frame
// times (17 ms a frame at 60 frames a second would run 2% fast), and a pause counts in full.
TEST_P(ServerTimeFollowTest, TheClockIsTheSignInTimePlusTheElapsedTime) {
    ServerTime clock;
    const DateTime signIn = Utc("2024-03-04T15:00");
    // This reading must come before SetServerTime, which counts from it; otherwise time that
    // passed before sign-in would be added to the clock.
    clock.Follow(GetParam().elapsedAtSignIn);
    clock.SetServerTime(signIn, TimeSpan(9, 0, 0));
    EXPECT_EQ(clock.Utc, signIn) << "between sign-in and the next frame the clock shows the log-on time";
    clock.Follow(GetParam().elapsedNow);
    EXPECT_EQ((clock.Utc - signIn).Ticks(), GetParam().expectedTicks);
    EXPECT_EQ(clock.Local(), clock.Utc.AddHours(9));
}

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::nanoseconds;

// A tick is 100 ns, so 1,099 ns gives 10 ticks and the remaining 99 ns do not show. These names
// may hold spaces because they are only printed, not used as test names.
INSTANTIATE_TEST_SUITE_P(
    Elapsed, ServerTimeFollowTest,
    testing::Values(FollowCase{"no time", milliseconds(500), milliseconds(500), 0},
                    FollowCase{"one hour", milliseconds(250), milliseconds(250) + hours(1), TimeSpan::TicksPerHour},
                    FollowCase{"a ten-minute pause in one frame", minutes(1), minutes(11), 10 * TimeSpan::TicksPerMinute},
                    FollowCase{"part of a tick is dropped", nanoseconds(0), nanoseconds(1'099), 10}));

// With no sign-in the count starts from a reading of zero, so 90 seconds elapsed is 90 seconds
// past the minimum.
TEST(ServerTimeTest, BeforeSignInTheClockCountsUpFromTheMinimum) {
    ServerTime clock;
    clock.Follow(std::chrono::seconds(90));
    EXPECT_EQ(clock.Utc, DateTime::MinValue.AddSeconds(90));
}

}  // namespace
