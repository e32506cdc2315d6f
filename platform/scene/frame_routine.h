#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// The waits a frame routine can co_yield. Where each one ends is set by the frame order of
// GameLoop (game_loop.h); the routine scheduler checks them.

// Resumes in the next frame, after Update.
struct WaitNextFrame {};
// Resumes at the end of the current frame, after drawing (or of the next frame, when yielded
// from a routine that is itself resuming at the end of a frame).
struct WaitEndOfFrame {};
// Resumes in the first later frame in which at least `seconds` of scaled time have passed since
// the frame of the yield. A time scale of 0 holds it.
struct WaitSeconds {
    double seconds = 0;
};
// As WaitSeconds, on unscaled time.
struct WaitUnscaledSeconds {
    double seconds = 0;
};
// Resumes once `condition` holds: checked at the yield, then once per frame after Update. A
// condition that throws rethrows at the co_yield.
struct WaitUntil {
    std::function<bool()> condition;
};

// Anything that reports completion, such as a Task: yielding one waits for it like WaitUntil
// (first check at the yield, then once per frame). The routine never reads the task's result or
// failure; the yielding code inspects the task afterwards. The routine keeps a copy of it.
template <class T>
concept CompletionReporter = std::copy_constructible<T> && requires(const T& task) {
    { task.IsCompleted() } -> std::convertible_to<bool>;
};

class FrameRoutinePromise;

// A resumable function stepped by the frame loop: a coroutine returning FrameRoutine that
// co_yields waits (above), another FrameRoutine (which runs to its end, its first step at once,
// before the yielding routine goes on; a failure that ends it is rethrown at the co_yield) or a
// CompletionReporter. Nothing runs until it is started on a component (Component::StartRoutine)
// or yielded from a running routine. co_await is refused at compile time: a Task awaited that way
// would resume the routine outside the scheduler; co_yield the task instead.
//
// A coroutine lambda's captures live in the lambda object, not in the routine: start such a
// lambda through Component::StartRoutine(std::function<FrameRoutine()>), which keeps it alive.
class FrameRoutine {
public:
    using promise_type = FrameRoutinePromise;
    using Handle = std::coroutine_handle<FrameRoutinePromise>;

    // The empty routine: ends on its first step.
    FrameRoutine() = default;
    FrameRoutine(FrameRoutine&& other) noexcept;
    FrameRoutine& operator=(FrameRoutine&& other) noexcept;
    ~FrameRoutine();

    bool IsEmpty() const { return !handle_; }

private:
    friend class FrameRoutinePromise;
    friend class RoutineScheduler;

    explicit FrameRoutine(Handle handle) : handle_(handle) {}
    Handle Release();

    Handle handle_;
};

// What a routine is waiting for after its last step. Written by co_yield, read by the scheduler.
enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, UnscaledSeconds, Condition, Nested };

class FrameRoutinePromise {
public:
    // Rethrows at the co_yield the failure of its wait: a nested routine that failed, or a
    // condition that threw.
    struct YieldAwaiter {
        FrameRoutinePromise& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    FrameRoutine get_return_object() { return FrameRoutine(FrameRoutine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { failure_ = std::current_exception(); }

    YieldAwaiter yield_value(WaitNextFrame);
    YieldAwaiter yield_value(WaitEndOfFrame);
    YieldAwaiter yield_value(WaitSeconds wait);
    YieldAwaiter yield_value(WaitUnscaledSeconds wait);
    YieldAwaiter yield_value(WaitUntil wait);
    YieldAwaiter yield_value(FrameRoutine nested);

    template <CompletionReporter T>
        requires(!std::same_as<std::remove_cvref_t<T>, FrameRoutine>)
    YieldAwaiter yield_value(const T& task) {
        return yield_value(WaitUntil{[task] { return static_cast<bool>(task.IsCompleted()); }});
    }

    template <class T>
    void await_transform(T&&) = delete;

    // For the scheduler.
    WaitKind Kind() const { return kind_; }
    double Seconds() const { return seconds_; }
    bool ConditionHolds() const { return condition_(); }
    FrameRoutine::Handle NestedHandle() const { return nested_.handle_; }
    FrameRoutine::Handle Parent() const { return parent_; }
    void SetParent(FrameRoutine::Handle parent) { parent_ = parent; }
    // Drops the nested routine that has ended and keeps its failure for the YieldAwaiter.
    void EndNested(std::exception_ptr failure);
    void FailWait(std::exception_ptr failure) { waitFailure_ = std::move(failure); }
    std::exception_ptr TakeFailure() { return std::exchange(failure_, nullptr); }
    void ClearWait();

private:
    YieldAwaiter Await(WaitKind kind);

    WaitKind kind_ = WaitKind::None;
    double seconds_ = 0;
    std::function<bool()> condition_;
    FrameRoutine nested_;
    FrameRoutine::Handle parent_;
    std::exception_ptr failure_;
    std::exception_ptr waitFailure_;
};

}  // namespace platform
