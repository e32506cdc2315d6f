/*
 * Turns frame lengths in seconds into whole-nanosecond totals and a count of fixed steps.
 * BeginFrame() does the advancing: it clamps the length, scales it, adds both forms to their
 * totals and feeds the scaled one to the fixed-step accumulator. The readers only convert stored
 * values back to seconds.
 */
#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {
namespace {

// About 31 years: far beyond any wait, and no product with a time scale can overflow it.
constexpr double kLongestNanoseconds = 1e18;

std::chrono::nanoseconds ClampedNanoseconds(double nanoseconds) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also becomes
    // 0.
    if (!(nanoseconds > 0)) return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(std::llround(std::min(nanoseconds, kLongestNanoseconds)));
}

float Seconds(std::chrono::nanoseconds span) { return static_cast<float>(static_cast<double>(span.count()) / 1e9); }

}  // namespace

std::chrono::nanoseconds Clock::ToNanoseconds(double seconds) { return ClampedNanoseconds(seconds * 1e9); }

int Clock::BeginFrame(double unscaledSeconds) {
    ++frameCount_;
    unscaledDelta_ = ToNanoseconds(unscaledSeconds);
    scaledDelta_ = ClampedNanoseconds(static_cast<double>(unscaledDelta_.count()) * timeScale_);
    unscaledElapsed_ += unscaledDelta_;
    scaledElapsed_ += scaledDelta_;
    fixedAccumulator_ += scaledDelta_;
    // Whole steps leave the accumulator even when the cap keeps them from running. From an empty
    // accumulator, a scaled 0.25 s makes 12 steps due: 5 are returned, 7 are dropped and 0.01 s
    // carries over.
    const int64_t due = fixedAccumulator_ / kFixedStep;
    fixedAccumulator_ %= kFixedStep;
    return static_cast<int>(std::min<int64_t>(due, kMaxFixedStepsPerFrame));
}

float Clock::DeltaTime() const { return inFixedStep_ ? FixedDeltaTime() : Seconds(scaledDelta_); }

float Clock::UnscaledDeltaTime() const { return Seconds(unscaledDelta_); }

float Clock::FixedDeltaTime() const { return Seconds(kFixedStep); }

void Clock::SetTimeScale(float scale) {
    // NaN and negatives fail the first test, infinity the second; 0 passes.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Error("Time scale must be a finite number of at least 0; it stays " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = scale;
}

double Clock::Time() const { return static_cast<double>(scaledElapsed_.count()) / 1e9; }

double Clock::UnscaledTime() const { return static_cast<double>(unscaledElapsed_.count()) / 1e9; }

}  // namespace platform
