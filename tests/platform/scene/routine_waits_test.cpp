#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/async/task.h"
#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

constexpr double kWaitStepSeconds = 0.1;
constexpr int64_t kStartFrame = 3;
constexpr int64_t kFramesRun = 12;
// Frames of no length run no fixed steps, which keeps a journal short.
constexpr double kNoTime = 0;

// Anything that reports completion counts as a task for a routine.
struct FlagTask {
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    bool IsCompleted() const { return *done; }
};

template <class Wait>
FrameRoutine ResumeAfter(Wait wait, const Clock& clock, std::optional<int64_t>& resumedIn) {
    co_yield std::move(wait);
    resumedIn = clock.FrameCount();
}

using MakeRoutine = std::function<FrameRoutine(const Clock&, std::optional<int64_t>&)>;

struct WaitCase {
    const char* name;
    float timeScale;
    MakeRoutine make;
    // The frame in which the routine goes on after its wait; nullopt for never.
    std::optional<int64_t> resumedIn;
};

template <class Wait>
MakeRoutine Waiting(Wait wait) {
    return [wait](const Clock& clock, std::optional<int64_t>& resumedIn) { return ResumeAfter(wait, clock, resumedIn); };
}

MakeRoutine WaitingForFrame(int64_t frame) {
    return Waiting(WaitUntil{[frame] { return GameLoop::Current().GetClock().FrameCount() >= frame; }});
}

// Started during Update of frame 3, at a scaled time of 0.3 s with the time scale 1 (frames last 0.1 s).
const WaitCase kWaitCases[] = {
    {"NextFrameLandsInTheFollowingFrame", 1, Waiting(WaitNextFrame{}), 4},
    {"EndOfFrameLandsInTheSameFrame", 1, Waiting(WaitEndOfFrame{}), 3},
    {"ZeroSecondsStillWaitsForALaterFrame", 1, Waiting(WaitSeconds{0}), 4},
    {"SecondsEndInTheFirstFrameThatReachesThem", 1, Waiting(WaitSeconds{0.25}), 6},
    {"SecondsMetExactlyEndInThatFrame", 1, Waiting(WaitSeconds{0.3}), 6},
    {"DoubleTimeScaleHalvesTheWait", 2, Waiting(WaitSeconds{0.4}), 5},
    {"ZeroTimeScaleHoldsScaledSeconds", 0, Waiting(WaitSeconds{0.1}), std::nullopt},
    {"UnscaledSecondsIgnoreAZeroTimeScale", 0, Waiting(WaitUnscaledSeconds{0.3}), 6},
    {"ConditionAlreadyTrueGoesOnAtTheYield", 1, WaitingForFrame(1), 3},
    {"ConditionIsCheckedOncePerFrame", 1, WaitingForFrame(7), 7},
    {"TaskAlreadyCompleteGoesOnAtTheYield", 1, Waiting(Task<int>::FromResult(4)), 3},
    {"TaskNeverCompletingHoldsTheRoutine", 1, Waiting(FlagTask{}), std::nullopt},
};

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheExpectedFrame) {
    const WaitCase& testCase = GetParam();
    Journal journal;
    std::optional<int64_t> resumedIn;
    GameLoop loop;
    auto& starter = SceneObject::Create("host").AddComponent<Recorder>(journal);
    starter.react = [&](Recorder& self, std::string_view hook) {
        if (hook != "Update" || loop.GetClock().FrameCount() != kStartFrame) return;
        loop.GetClock().SetTimeScale(testCase.timeScale);
        self.StartRoutine(testCase.make(loop.GetClock(), resumedIn));
    };
    loop.RunFrames(kFramesRun, kWaitStepSeconds);
    EXPECT_EQ(resumedIn, testCase.resumedIn);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaits, testing::ValuesIn(kWaitCases),
                         [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST(RoutineWaits, ATaskCompletedBetweenFramesIsSeenInTheNextFrame) {
    TaskCompletionSource<int> source;
    std::optional<int64_t> resumedIn;
    GameLoop loop;
    auto& host = SceneObject::Create("host").AddComponent<Plain>();
    loop.RunFrames(1, kWaitStepSeconds);
    host.StartRoutine(ResumeAfter(source.GetTask(), loop.GetClock(), resumedIn));
    loop.RunFrames(2, kWaitStepSeconds);
    source.SetResult(7);
    loop.RunFrames(2, kWaitStepSeconds);
    EXPECT_EQ(resumedIn, 4);
}

TEST(RoutineWaits, AFailedTaskEndsTheWaitWithoutThrowingIntoTheRoutine) {
    ScopedLogCapture log;
    std::optional<int64_t> resumedIn;
    GameLoop loop;
    auto& host = SceneObject::Create("host").AddComponent<Plain>();
    host.StartRoutine(ResumeAfter(Task<int>::FromException(std::make_exception_ptr(std::runtime_error("offline"))),
                                  loop.GetClock(), resumedIn));
    EXPECT_EQ(resumedIn, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(RoutineWaits, EndOfFrameComesAfterDrawingAndNextFrameAfterUpdate) {
    Journal journal;
    GameLoop loop;
    auto& host = SceneObject::Create("a").AddComponent<Recorder>(journal);
    loop.SetDrawCallback([&] { journal.push_back("draw"); });
    loop.RunFrames(1, kNoTime);
    journal.clear();
    host.StartRoutine([&]() -> FrameRoutine {
        co_yield WaitEndOfFrame{};
        journal.push_back("end of frame");
        co_yield WaitNextFrame{};
        journal.push_back("next frame");
        co_yield WaitEndOfFrame{};
        journal.push_back("end of frame");
    });
    loop.RunFrames(2, kNoTime);
    EXPECT_EQ(journal, (Journal{"a:Update", "a:LateUpdate", "draw", "end of frame", "a:Update", "next frame",
                                "a:LateUpdate", "draw", "end of frame"}));
}

}  // namespace
