/*
 * Keeps two separate time scales: TimeScale, which multiplies the deltas handed out here, and the
 * engine clock's own scale, which the slow motion changes. StopTime makes both deltas 0 without
 * touching either scale.
 */
#include "battle/core/play_time/play_time_info.h"

#include "platform/scene/game_loop.h"
#include "platform/tween/tweens.h"

namespace {

constexpr const char* kSlowMotionTween = "PlayTimeInfo.TweenTimeScale";

platform::Clock& EngineClock() { return platform::GameLoop::Current().GetClock(); }

}  // namespace

float PlayTimeInfo::DeltaTime() { return StopTime ? 0.0F : EngineClock().DeltaTime() * TimeScale; }

float PlayTimeInfo::FixedDeltaTime() { return StopTime ? 0.0F : EngineClock().FixedDeltaTime() * TimeScale; }

void PlayTimeInfo::SetTimeSace(float value) {
    // Only one step back is kept: going from 1 to 2 and then setting 2 again leaves 2 here, and
    // the 1 is gone.
    PrevTimeScale = TimeScale;
    TimeScale = value;
}

void PlayTimeInfo::TweenTimeScale(float endValue, float duration) {
    EngineClock().SetTimeScale(1.0F);
    // Runs on unscaled time, as the tween would otherwise be slowed by the very scale it sets. The
    // end value does not last: on completion the scale returns to 1.
    platform::TweenFloat(1.0F, endValue, duration, [](float scale) { EngineClock().SetTimeScale(scale); })
        .SetEase(platform::Ease::OutCirc)
        .UseUnscaledTime()
        .SetId(kSlowMotionTween)
        .OnComplete([] { EngineClock().SetTimeScale(1.0F); });
}

void PlayTimeInfo::ResetEngineTimeScale() {
    // Killed first, since a tween still running would overwrite the 1 set below at its next
    // update.
    platform::KillTweens(kSlowMotionTween);
    EngineClock().SetTimeScale(1.0F);
}
