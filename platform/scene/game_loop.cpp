/*
 * Drives the clock, scenes, routines, physics and window through one fixed frame order. Run() and
 * RunFrames() share a pattern: pump window events, check for quit, then hand a frame length to
 * RunFrame(), whose call order components and routines rely on. Quitting has two stages: Quit()
 * records the request, and FinishQuit() raises the notifications once no frame is in progress.
 * Loops form a chain through previous_, with `current` pointing at the newest.
 */
#include "platform/scene/game_loop.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/async/main_thread.h"

namespace platform {
namespace {

GameLoop* current = nullptr;

// Call only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none the program terminates.
void LogFailure(const char* what) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string(what) + " failed: " + error.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed with an unknown exception");
    }
}

}  // namespace

GameLoop::GameLoop() : previous_(current) {
    current = this;
    MainThread::BindToCurrentThread();
}

GameLoop::~GameLoop() {
    physics_.Shutdown();
    // When the newest loop is destroyed, `current` still points to it here, so OnDestroy code can
    // use GameLoop::Current().
    scenes_.DestroyEverything();
    if (current == this) {
        current = previous_;
    } else {
        Log::Error("A GameLoop was destroyed while a newer one still exists");
    }
}

GameLoop& GameLoop::Current() {
    if (!current) throw std::logic_error("No GameLoop exists: construct one before using the scene");
    return *current;
}

bool GameLoop::Exists() { return current != nullptr; }

bool GameLoop::OpenWindow(const WindowSettings& settings) {
    // A window already open is kept, and `settings` is then ignored.
    if (!window_) window_ = Window::Open(settings);
    return window_ != nullptr;
}

int64_t GameLoop::RunFrames(int64_t count, double deltaSeconds) {
    if (count < 0 || !(deltaSeconds >= 0)) {
        Log::Error("RunFrames needs a frame count and a frame length of at least 0");
        return 0;
    }
    if (inFrame_) {
        Log::Error("RunFrames cannot run inside a frame");
        return 0;
    }
    int64_t ran = 0;
    while (ran < count && !quitRequested_) {
        PumpWindowEvents();
        // Pumping can call Quit(), which between frames raises the notifications at once; no frame
        // may follow them.
        if (quitRequested_) break;
        RunFrame(deltaSeconds);
        ++ran;
    }
    return ran;
}

int64_t GameLoop::Run(std::optional<int64_t> frameLimit) {
    if (inFrame_) {
        Log::Error("Run cannot run inside a frame");
        return 0;
    }
    int64_t ran = 0;
    auto previousStart = std::chrono::steady_clock::now();
    while (!quitRequested_ && (!frameLimit || ran < *frameLimit)) {
        const auto frameStart = std::chrono::steady_clock::now();
        PumpWindowEvents();
        if (quitRequested_) break;
        // The length runs from frame start to frame start, so work and pacing sleep both count;
        // the first frame's is close to 0.
        RunFrame(std::chrono::duration<double>(frameStart - previousStart).count());
        previousStart = frameStart;
        ++ran;
        WaitForNextFrame(frameStart);
    }
    // Raises the notifications when the frame limit ended the loop; after an earlier Quit() it
    // does nothing.
    Quit();
    return ran;
}

void GameLoop::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // Inside a frame the rest of it still runs, and RunFrame() finishes the quit at its end.
    if (!inFrame_) FinishQuit();
}

void GameLoop::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before notifying, so a listener that sets the same state again returns at the test
    // above instead of recursing.
    paused_ = paused;
    events_.RaisePause(paused);
    scenes_.NotifyPause(paused);
}

void GameLoop::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    events_.RaiseFocus(focused);
    scenes_.NotifyFocus(focused);
}

void GameLoop::RunFrame(double deltaSeconds) {
    inFrame_ = true;
    const int fixedSteps = clock_.BeginFrame(deltaSeconds);
    scenes_.RunSafePoint();
    try {
        MainThread::Drain();
    } catch (...) {
        LogFailure("Draining the main-thread queue");
    }
    RunFixedSteps(fixedSteps);
    scenes_.RunStarts();
    scenes_.Update();
    routines_.ResumeFrameWaits();
    scenes_.LateUpdate();
    Draw();
    routines_.ResumeEndOfFrame();
    scenes_.RunSafePoint();
    inFrame_ = false;
    if (quitRequested_) FinishQuit();
}

void GameLoop::RunFixedSteps(int steps) {
    clock_.SetInFixedStep(true);
    for (int step = 0; step < steps; ++step) {
        // Repeated for each step, so a Start that falls due during one step runs before the next
        // step's FixedUpdate.
        scenes_.RunStarts();
        scenes_.FixedUpdate();
        physics_.Step(clock_.FixedDeltaTime());
    }
    clock_.SetInFixedStep(false);
}

void GameLoop::SetDrawCallback(std::function<void()> draw) {
    drawClearsItself_ = false;
    draw_ = nullptr;
    if (draw) {
        // A plain callback cannot say whether it drew, so the wrapper reports true and the window
        // is presented every frame.
        draw_ = [draw = std::move(draw)] {
            draw();
            return true;
        };
    }
}

void GameLoop::SetChangesOnlyDrawCallback(std::function<bool()> drawChanges) {
    drawClearsItself_ = true;
    draw_ = std::move(drawChanges);
}

void GameLoop::Draw() {
    if (window_ && !drawClearsItself_) window_->Clear();
    // Stays true when there is no callback or it throws, so an open window is still presented.
    bool drew = true;
    if (draw_) {
        try {
            drew = draw_();
        } catch (...) {
            LogFailure("Drawing");
        }
    }
    if (window_ && drew) window_->Present();
}

void GameLoop::FinishQuit() {
    if (quitRaised_) return;
    quitRaised_ = true;
    events_.RaiseQuit();
    scenes_.NotifyQuit();
}

void GameLoop::PumpWindowEvents() {
    if (!window_) return;
    window_->PumpEvents({
        .quit = [this] { Quit(); },
        .pause = [this](bool paused) { SetPaused(paused); },
        .focus = [this](bool focused) { SetFocused(focused); },
        .any = windowEvent_,
    });
}

void GameLoop::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const {
    if (targetFrameRate_ <= 0) return;
    const auto frameLength = std::chrono::duration<double>(1.0 / targetFrameRate_);
    // The deadline counts from the frame's start: at 60 a frame gets about 16.7 ms, so 10 ms of
    // work leaves 6.7 ms of sleep, and a frame that overran does not sleep.
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength));
}

}  // namespace platform
