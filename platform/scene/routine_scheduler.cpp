/*
 * Drives frame routines as resumable coroutines, one Entry per started routine. Start runs the
 * first step at once; after that the two Resume phases walk the entries in start order and pass
 * those whose recorded wait is over to Step. Step lets Advance run the chain of nested routines
 * until one waits or the root ends. Finish only marks an entry and drops its frames, and Compact
 * erases marked entries once no walk is running, so indexes stay valid while routines start and
 * stop each other.
 */
#include "platform/scene/routine_scheduler.h"

#include <string>

#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace platform {
RoutineScheduler::~RoutineScheduler() {
    // Hosts may be gone by now, so the frames are dropped without touching them.
    byId_.clear();
    // With byId_ already empty, a Stop made from a frame's destructor finds no entry and returns
    // false.
    entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& host, FrameRoutine routine) {
    if (host.tornDown_ || !host.Owner().ActiveInHierarchy()) {
        Log::Error("Cannot start a frame routine on '" + host.Name() +
                   (host.tornDown_ ? "': it is being destroyed" : "': its object is inactive"));
        return {};
    }
    if (routine.IsEmpty()) return {};
    auto owned = std::make_unique<Entry>();
    // The Entry lives on the heap, so this reference stays valid when the first step starts more
    // routines and entries_ grows.
    Entry& entry = *owned;
    entry.id = ++lastId_;
    entry.host = &host;
    entry.current = routine.handle_;
    entry.root = std::move(routine);
    entries_.push_back(std::move(owned));
    byId_.emplace(entry.id, &entry);
    // Counted before the first step, because Finish takes the count down again even when the
    // routine ends within that step.
    ++host.liveRoutines_;
    Step(entry);
    if (!entry.finished) return RoutineHandle{entry.id};
    // If this step started a routine that is still listed, the back is that one and this finished
    // entry stays until Compact erases it.
    if (walking_ == 0 && entries_.back().get() == &entry) entries_.pop_back();
    return {};
}

bool RoutineScheduler::Stop(const Component& host, RoutineHandle handle) {
    auto found = byId_.find(handle.id);
    if (found == byId_.end() || found->second->host != &host) return false;
    Entry& entry = *found->second;
    if (entry.stepping) {
        // The frame is executing right now and must not be destroyed under itself; Step finishes
        // the entry once control returns.
        entry.stopRequested = true;
    } else {
        Finish(entry);
    }
    return true;
}

void RoutineScheduler::StopAll(const Component& host) {
    if (host.liveRoutines_ == 0) return;
    for (size_t i = 0, count = entries_.size(); i < count && host.liveRoutines_ > 0; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.finished && entry.host == &host) Stop(host, RoutineHandle{entry.id});
    }
}

// Reads false as soon as a stop is requested, although RunningCount still includes the entry until
// its step yields.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto found = byId_.find(handle.id);
    return found != byId_.end() && !found->second->stopRequested;
}

void RoutineScheduler::ResumeFrameWaits() {
    ++walking_;
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.finished && entry.kind != WaitKind::EndOfFrame && IsDue(entry)) Step(entry);
    }
    --walking_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++walking_;
    // Only routines already waiting when the phase began: one that yields the end of the frame
    // again, or starts here, waits for the next frame's end.
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.finished && entry.kind == WaitKind::EndOfFrame) Step(entry);
    }
    --walking_;
    Compact();
}

bool RoutineScheduler::IsDue(Entry& entry) {
    // A wait lasts at least until the next frame: zero seconds recorded in frame 10 has already
    // met its deadline, yet is not due before frame 11.
    if (clock_.FrameCount() <= entry.waitFrame) return false;
    switch (entry.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return clock_.ScaledElapsed() >= entry.deadline;
        case WaitKind::UnscaledSeconds: return clock_.UnscaledElapsed() >= entry.deadline;
        case WaitKind::Condition:
            try {
                return entry.current.promise().ConditionHolds();
            } catch (...) {
                // A throwing condition counts as due, so the routine is resumed instead of being
                // polled again.
                entry.current.promise().FailWait(std::current_exception());
                return true;
            }
        case WaitKind::None:
        case WaitKind::EndOfFrame:
        case WaitKind::Nested: return false;
    }
    return false;
}

void RoutineScheduler::Step(Entry& entry) {
    entry.stepping = true;
    const bool waiting = Advance(entry);
    entry.stepping = false;
    if (!waiting || entry.stopRequested) Finish(entry);
}

// If A awaits B, B is resumed in A's place; when B is done, its failure or null goes to A through
// EndNested and A resumes in the same call. A root's failure has no parent to go to and is logged.
bool RoutineScheduler::Advance(Entry& entry) {
    FrameRoutine::Handle routine = entry.current;
    for (;;) {
        routine.promise().ClearWait();
        routine.resume();
        if (entry.stopRequested) return false;
        FrameRoutinePromise& promise = routine.promise();
        if (routine.done()) {
            std::exception_ptr failure = promise.TakeFailure();
            const FrameRoutine::Handle parent = promise.Parent();
            if (!parent) {
                if (failure) Fail(entry, failure);
                return false;
            }
            parent.promise().EndNested(std::move(failure));
            routine = parent;
            continue;
        }
        if (promise.Kind() == WaitKind::Nested) {
            const FrameRoutine::Handle nested = promise.NestedHandle();
            if (!nested) {
                promise.EndNested(nullptr);
                continue;
            }
            nested.promise().SetParent(routine);
            routine = nested;
            continue;
        }
        if (promise.Kind() == WaitKind::Condition) {
            try {
                // A condition that already holds costs no frame: the routine resumes at once.
                if (promise.ConditionHolds()) continue;
            } catch (...) {
                promise.FailWait(std::current_exception());
                continue;
            }
        }
        RecordWait(entry, routine);
        return true;
    }
}

void RoutineScheduler::RecordWait(Entry& entry, FrameRoutine::Handle waiting) {
    const FrameRoutinePromise& promise = waiting.promise();
    entry.current = waiting;
    entry.kind = promise.Kind();
    entry.waitFrame = clock_.FrameCount();
    if (entry.kind == WaitKind::ScaledSeconds) entry.deadline = clock_.ScaledElapsed() + Clock::ToNanoseconds(promise.Seconds());
    if (entry.kind == WaitKind::UnscaledSeconds) entry.deadline = clock_.UnscaledElapsed() + Clock::ToNanoseconds(promise.Seconds());
}

void RoutineScheduler::Fail(Entry& entry, std::exception_ptr failure) {
    Log::Error("Frame routine on '" + entry.host->Name() + "' failed: " + ExceptionMessage(failure));
}

// The entry is marked and unlisted before its frames are destroyed, so a call back into Stop
// cannot finish it twice or lower the host's count twice.
void RoutineScheduler::Finish(Entry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    byId_.erase(entry.id);
    --entry.host->liveRoutines_;
    entry.current = nullptr;
    entry.kind = WaitKind::None;
    // Dropped last: the frames' destructors may reach back into the scheduler.
    FrameRoutine dropped = std::move(entry.root);
}

void RoutineScheduler::Compact() {
    if (walking_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->finished; });
}

}  // namespace platform
