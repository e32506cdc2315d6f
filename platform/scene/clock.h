#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The game's time, advanced once per frame by the GameLoop, from a real clock or a virtual one.
//
// Scaled time follows the time scale (0 freezes it); unscaled time does not. Fixed steps of 0.02 s
// are driven by an accumulator of scaled time, so a time scale of 0 runs none. A frame runs at most
// kMaxFixedStepsPerFrame steps (0.1 s of catch-up); time beyond that is dropped from the accumulator,
// so one long frame cannot make every following frame run late.
//
// Times are kept as whole nanoseconds, so a virtual clock stepped by 0.02 s meets each fixed step
// exactly. Every value reads as of the start of the current frame.
class Clock {
public:
    static constexpr std::chrono::nanoseconds kFixedStep{20'000'000};
    static constexpr int kMaxFixedStepsPerFrame = 5;

    // Starts a frame that lasts `unscaledSeconds` (negative or not a number counts as 0) and
    // returns the number of fixed steps it runs.
    int BeginFrame(double unscaledSeconds);
    // While fixed steps run, DeltaTime() reads the fixed step.
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

    float DeltaTime() const;
    float UnscaledDeltaTime() const;
    float FixedDeltaTime() const;
    float TimeScale() const { return timeScale_; }
    // Applies from the next frame. A negative or non-number scale is refused with an error.
    void SetTimeScale(float scale);

    // Scaled seconds since start-up.
    double Time() const;
    double UnscaledTime() const;
    // Unscaled seconds since start-up (virtual seconds on a virtual clock).
    double RealtimeSinceStartup() const { return UnscaledTime(); }
    // 0 before the first frame, 1 during the first.
    int64_t FrameCount() const { return frameCount_; }

    std::chrono::nanoseconds ScaledElapsed() const { return scaledElapsed_; }
    std::chrono::nanoseconds UnscaledElapsed() const { return unscaledElapsed_; }

    static std::chrono::nanoseconds ToNanoseconds(double seconds);

private:
    float timeScale_ = 1;
    bool inFixedStep_ = false;
    int64_t frameCount_ = 0;
    std::chrono::nanoseconds scaledDelta_{0};
    std::chrono::nanoseconds unscaledDelta_{0};
    std::chrono::nanoseconds scaledElapsed_{0};
    std::chrono::nanoseconds unscaledElapsed_{0};
    std::chrono::nanoseconds fixedAccumulator_{0};
};

}  // namespace platform
