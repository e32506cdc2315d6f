/*
 * Implements the ownership of a routine's coroutine frame and the record of what the routine waits
 * for. Each co_yield lands in a yield_value() overload, which stores the wait's data and kind
 * before the routine suspends for the scheduler to read them. A failed wait is left in
 * waitFailure_ and thrown inside the routine as it resumes.
 */
#include "platform/scene/frame_routine.h"

namespace platform {

FrameRoutine::FrameRoutine(FrameRoutine&& other) noexcept : handle_(other.Release()) {}

FrameRoutine& FrameRoutine::operator=(FrameRoutine&& other) noexcept {
    if (this != &other) {
        // A coroutine suspends at its end rather than freeing itself, so its owner must destroy
        // the frame, finished or not, or it leaks.
        if (handle_) handle_.destroy();
        handle_ = other.Release();
    }
    return *this;
}

FrameRoutine::~FrameRoutine() {
    if (handle_) handle_.destroy();
}

FrameRoutine::Handle FrameRoutine::Release() { return std::exchange(handle_, nullptr); }

void FrameRoutinePromise::YieldAwaiter::await_resume() const {
    // Cleared as it is taken, so a failure surfaces at one co_yield and not again at the next.
    if (promise.waitFailure_) std::rethrow_exception(std::exchange(promise.waitFailure_, nullptr));
}

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::Await(WaitKind kind) {
    kind_ = kind;
    return YieldAwaiter{*this};
}

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::yield_value(WaitNextFrame) { return Await(WaitKind::NextFrame); }

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::yield_value(WaitEndOfFrame) { return Await(WaitKind::EndOfFrame); }

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::yield_value(WaitSeconds wait) {
    seconds_ = wait.seconds;
    return Await(WaitKind::ScaledSeconds);
}

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::yield_value(WaitUnscaledSeconds wait) {
    seconds_ = wait.seconds;
    return Await(WaitKind::UnscaledSeconds);
}

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::yield_value(WaitUntil wait) {
    // An absent condition holds at once rather than never, so a routine cannot hang on it.
    condition_ = wait.condition ? std::move(wait.condition) : [] { return true; };
    return Await(WaitKind::Condition);
}

FrameRoutinePromise::YieldAwaiter FrameRoutinePromise::yield_value(FrameRoutine nested) {
    nested_ = std::move(nested);
    return Await(WaitKind::Nested);
}

void FrameRoutinePromise::EndNested(std::exception_ptr failure) {
    // Assigning the empty routine destroys the nested one's frame, and its locals with it.
    nested_ = FrameRoutine();
    waitFailure_ = std::move(failure);
    kind_ = WaitKind::None;
}

void FrameRoutinePromise::ClearWait() {
    kind_ = WaitKind::None;
    // Frees what the condition captured, such as the copy of a yielded task.
    condition_ = nullptr;
}

}  // namespace platform
