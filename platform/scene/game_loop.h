#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/physics/physics_world.h"
#include "platform/scene/app_events.h"
#include "platform/scene/clock.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/window.h"

namespace platform {

// The frame loop of the game, the same in both modes: with a real clock (Run), in a window once
// OpenWindow succeeded, or headless with a virtual clock stepped frame by frame (RunFrames), which
// never touches SDL video.
//
// Each frame runs, in this order:
//   0. safe point: destructions and a scene load requested between frames;
//   1. the MainThread queue is drained (task continuations land here);
//   2. fixed steps (0 to Clock::kMaxFixedStepsPerFrame): pending Starts, FixedUpdate, then the physics step
//      with its trigger contacts;
//   3. pending Starts, then Update;
//   4. frame routines waiting for the next frame, seconds, unscaled seconds, a condition or a task;
//   5. LateUpdate;
//   6. drawing: clear the window, the draw callback, present (headless: the draw callback only); a
//      changes-only draw callback clears by itself and the window is presented only when it drew;
//   7. frame routines waiting for the end of the frame;
//   8. safe point: deferred destruction, then a requested scene load;
//   then, if Quit was called, the quit notifications, and the loop stops.
//
// Constructing a GameLoop makes it GameLoop::Current() until it is destroyed (loops nest; the
// newest is current). Destroying it destroys every scene object. Main thread only: the thread
// that constructs it is bound as the main thread.
class GameLoop {
public:
    GameLoop();
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // Throws std::logic_error when no loop exists.
    static GameLoop& Current();
    static bool Exists();

    Clock& GetClock() { return clock_; }
    SceneManager& GetSceneManager() { return scenes_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    AppEvents& GetEvents() { return events_; }
    PhysicsWorld& GetPhysics() { return physics_; }
    // nullptr when headless.
    Window* GetWindow() const { return window_.get(); }

    // Opens the SDL window that later frames draw to; false, with an error logged, when it cannot.
    bool OpenWindow(const WindowSettings& settings = {});

    // Runs `count` frames on a virtual clock, each lasting `deltaSeconds`, and returns how many ran
    // (fewer when Quit was called). A negative count or delta is refused with an error.
    int64_t RunFrames(int64_t count, double deltaSeconds);
    // Runs on the real clock until Quit (a closed window calls it) or until `frameLimit` frames
    // have run; reaching the limit quits too. Returns the frames run.
    int64_t Run(std::optional<int64_t> frameLimit = std::nullopt);

    // Stops the loop after the current frame (at once between frames) and raises the quit
    // notifications, once.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // Raise the pause or focus notifications when the state changes.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    // Called in the drawing step of every frame.
    void SetDrawCallback(std::function<void()> draw);
    // Called instead in the drawing step of every frame, to draw the whole frame, clearing included,
    // when it differs from the last one drawn; it returns whether it drew. An unchanged frame leaves
    // the window showing the last one.
    void SetChangesOnlyDrawCallback(std::function<bool()> drawChanges);
    // Receives every window event, between frames, for input handling.
    void SetWindowEventCallback(std::function<void(const SDL_Event&)> handler) { windowEvent_ = std::move(handler); }
    // Paces Run to this rate; 0 or less runs unpaced. 60 by default.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }
    bool InFrame() const { return inFrame_; }

private:
    void RunFrame(double deltaSeconds);
    void RunFixedSteps(int steps);
    void Draw();
    void FinishQuit();
    void PumpWindowEvents();
    void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const;

    PhysicsWorld physics_;
    Clock clock_;
    RoutineScheduler routines_{clock_};
    SceneManager scenes_{routines_};
    AppEvents events_;
    std::unique_ptr<Window> window_;
    std::function<bool()> draw_;
    bool drawClearsItself_ = false;
    std::function<void(const SDL_Event&)> windowEvent_;
    int targetFrameRate_ = 60;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitRaised_ = false;
    bool paused_ = false;
    bool focused_ = true;
    GameLoop* previous_ = nullptr;
};

}  // namespace platform
