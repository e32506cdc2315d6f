#pragma once

// The battle's play-time clock: the engine's frame and fixed-step deltas as the battle uses them, so
// that the battle can be stopped (option choice, exit confirmation, tutorial steps, loading) or run
// faster (the speed button, fever) without touching the engine; and a short slow motion that does
// work on the engine's own time scale.
//
// Static for the whole run and never reset between battles: the battle entry stops play time and the
// end of its loading resumes it. Main thread only; the deltas need a running game loop.
class PlayTimeInfo {
public:
    inline static bool StopTime = false;
    // The scale in force before the last SetTimeSace.
    inline static float PrevTimeScale = 1;
    inline static float TimeScale = 1;

    // 0 while stopped; otherwise the engine's frame delta times TimeScale.
    static float DeltaTime();
    // 0 while stopped; otherwise the engine's fixed-step interval times TimeScale.
    static float FixedDeltaTime();

    static void Stop() { StopTime = true; }
    static void Play() { StopTime = false; }
    static void SetTimeSace(float value);

    // Slow motion: the engine's time scale runs from 1 to `endValue` over `duration` real seconds on
    // a circular ease-out, and is set back to 1 when it ends. Overlapping calls each write the scale
    // until they end, and the first to end sets it to 1.
    static void TweenTimeScale(float endValue, float duration);
    // Ends any slow motion and sets the engine's time scale back to 1 (leaving a battle).
    static void ResetEngineTimeScale();
};
