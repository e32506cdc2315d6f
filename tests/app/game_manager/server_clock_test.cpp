#include <gtest/gtest.h>

#include <chrono>

#include "platform/datetime/time_span.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

struct HourCase {
    int framesPerSecond;
    float timeScale;
};

void PrintTo(const HourCase& c, std::ostream* out) { *out << c.framesPerSecond << " fps at time scale " << c.timeScale; }

class ServerClock : public ShellFixture, public testing::WithParamInterface<HourCase> {};

// An hour of virtual frames moves the clock by the hour the loop's clock measured, whatever the
// frame rate and the time scale; the virtual clock keeps each frame in whole nanoseconds, so that
// hour is within a millisecond of an exact one.
TEST_P(ServerClock, AnHourOfFramesIsSignInTimePlusOneHour) {
    const DateTime signIn = DateTime::SpecifyKind(DateTime::Parse("2024-03-04T15:00"), DateTimeKind::Utc);
    loop.RunFrames(5, kFrame);
    Manager().SetServerUtcTime(signIn, 9);
    EXPECT_EQ(Manager().ServerTime().Utc, signIn);
    EXPECT_EQ(Manager().ServerTime().Offset, TimeSpan(9, 0, 0));
    const auto elapsedAtSignIn = loop.GetClock().UnscaledElapsed();
    loop.GetClock().SetTimeScale(GetParam().timeScale);

    const int frames = GetParam().framesPerSecond * 3600;
    loop.RunFrames(frames, 1.0 / GetParam().framesPerSecond);

    const auto elapsed = loop.GetClock().UnscaledElapsed() - elapsedAtSignIn;
    const TimeSpan moved = Manager().ServerTime().Utc - signIn;
    EXPECT_EQ(moved.Ticks(), elapsed.count() / 100);
    EXPECT_LT(std::abs(moved.Ticks() - TimeSpan::TicksPerHour), TimeSpan::TicksPerMillisecond);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ServerClock, testing::Values(HourCase{60, 1}, HourCase{30, 0}));

}  // namespace
}  // namespace shell_test
