#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/routine_handle.h"

namespace platform {

class Component;

// Steps the frame routines of every component. Components start and stop routines through
// Component::StartRoutine; the GameLoop calls the two Resume phases at their places in the frame.
//
// A routine is resumed at most once per phase, in the order routines were started. Routines
// started while a phase runs wait for the next matching phase. Main thread only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now; returns the empty handle when the routine ended within it.
    RoutineHandle Start(Component& host, FrameRoutine routine);
    // Ends the routine if `host` runs it; a routine that is stepping stops when its step yields.
    bool Stop(const Component& host, RoutineHandle handle);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return byId_.size(); }

    // After Update: next-frame, seconds, unscaled-seconds, condition and task waits.
    void ResumeFrameWaits();
    // After drawing: end-of-frame waits begun before this phase.
    void ResumeEndOfFrame();

private:
    struct Entry {
        uint64_t id = 0;
        Component* host = nullptr;
        FrameRoutine root;
        FrameRoutine::Handle current;
        WaitKind kind = WaitKind::None;
        int64_t waitFrame = 0;
        std::chrono::nanoseconds deadline{0};
        bool stepping = false;
        bool stopRequested = false;
        bool finished = false;
    };

    bool IsDue(Entry& entry);
    void Step(Entry& entry);
    // Resumes the innermost routine until it waits; false when the whole chain has ended.
    bool Advance(Entry& entry);
    void RecordWait(Entry& entry, FrameRoutine::Handle waiting);
    void Fail(Entry& entry, std::exception_ptr failure);
    void Finish(Entry& entry);
    void Compact();

    const Clock& clock_;
    uint64_t lastId_ = 0;
    int walking_ = 0;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> byId_;
};

}  // namespace platform
