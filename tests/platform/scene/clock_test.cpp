/*
 * Checks how a clock turns frame lengths into fixed-step counts and into scaled and unscaled
 * times. Most tests call BeginFrame directly, which returns the number of fixed steps due; the
 * last runs a GameLoop to see which delta a component reads inside its hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/game_loop.h"

using namespace platform;

namespace {

struct FixedStepCase {
    const char* name;
    double frameSeconds;
    // One expected count for each BeginFrame call, so the length of the list also sets how many
    // frames are run.
    std::vector<int> stepsPerFrame;
};

// The step is 0.02: a frame of 0.05 runs two and leaves 0.01, so the next has 0.06 to spend and
// runs three.
const FixedStepCase kFixedStepCases[] = {
    {"OneStepPerFrameAtTheStepLength", 0.02, {1, 1, 1}},
    {"ShortFramesAccumulate", 0.01, {0, 1, 0, 1}},
    {"LeftoverTimeCarriesOver", 0.05, {2, 3, 2, 3}},
    {"ALongFrameIsCappedAndItsSurplusDropped", 1.0, {5, 5}},
    {"AFrameOfNoLengthRunsNoStep", 0, {0, 0}},
};

class FixedSteps : public testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, FollowTheAccumulator) {
    Clock clock;
    std::vector<int> steps;
    for (size_t i = 0; i < GetParam().stepsPerFrame.size(); ++i) steps.push_back(clock.BeginFrame(GetParam().frameSeconds));
    EXPECT_EQ(steps, GetParam().stepsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps, testing::ValuesIn(kFixedStepCases),
                         [](const testing::TestParamInfo<FixedStepCase>& info) { return std::string(info.param.name); });

TEST(Clock, TimeScaleZeroFreezesScaledTimeAndFixedStepsButNotUnscaledTime) {
    Clock clock;
    // Gives scaled time a value to stay frozen at: it remains 0.5 while the real time grows to
    // 1.5.
    clock.BeginFrame(0.5);
    clock.SetTimeScale(0);
    EXPECT_EQ(clock.BeginFrame(0.5), 0);
    EXPECT_EQ(clock.BeginFrame(0.5), 0);
    EXPECT_EQ(clock.DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.5);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(clock.FrameCount(), 3);
}

TEST(Clock, TimeScaleAppliesFromTheNextFrame) {
    Clock clock;
    clock.BeginFrame(0.1);
    clock.SetTimeScale(2);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
    clock.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.2f);
    EXPECT_NEAR(clock.Time(), 0.3, 1e-9);
}

TEST(Clock, ABadTimeScaleIsRefused) {
    ScopedLogCapture log;
    Clock clock;
    clock.SetTimeScale(0.5f);
    clock.SetTimeScale(-1);
    clock.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    // Both the negative scale and the NaN leave the earlier 0.5 in place, and each logs one error.
    EXPECT_EQ(clock.TimeScale(), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(Clock, DeltaTimeReadsTheFixedStepDuringFixedUpdate) {
    class Probe : public Component {
    public:
        std::vector<float> seen;

    protected:
        void FixedUpdate() override { seen.push_back(GameLoop::Current().GetClock().DeltaTime()); }
        void Update() override { seen.push_back(GameLoop::Current().GetClock().DeltaTime()); }
    };
    GameLoop loop;
    auto& probe = SceneObject::Create("probe").AddComponent<Probe>();
    loop.RunFrames(1, 0.05);
    // A frame of 0.05 runs two fixed steps, each reading 0.02, and then one Update that reads the
    // whole frame.
    EXPECT_EQ(probe.seen, (std::vector<float>{0.02f, 0.02f, 0.05f}));
}

}  // namespace
