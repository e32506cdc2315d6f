#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/callback_owner.h"
#include "foundation/singleton_for_component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/routine_handle.h"

// The one persistent host of frame routines: its object survives scene loads, so a routine started
// on it outlives the scene it was started in. Code that is not a component starts its own routines
// on Instance(); the StartWait operations run a callback later, `count` times, each after one wait.
//
// The callback runs exactly `count` times (never for 0 or less); an empty callback just waits. The
// next wait begins after the callback has run, so repeated timed calls drift later by up to a frame
// each. A callback given an owner is skipped, and its routine ends, once the owner has gone. A
// callback that throws ends its own routine, logged. Main thread only.
class CoroutineManager : public SingletonForComponent<CoroutineManager> {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    // Each call falls in one of the `count` frames after the frame of the start.
    static void StartWaitNullAction(Action action, int32_t count, CallbackOwner owner = {});
    // The first call falls at the end of the frame of the start, after drawing; the others at the
    // ends of the following frames.
    static void StartWaitForEndOfFrameAction(Action action, int32_t count, CallbackOwner owner = {});
    // Each call after `time` seconds of scaled game time; a time scale of 0 holds it.
    static platform::RoutineHandle StartWaitForSecAction(float time, Action action, int32_t count,
                                                         CallbackOwner owner = {});
    // As above, handing `s` to every call.
    static platform::RoutineHandle StartWaitForSecAction(float time, std::string s, TextAction action, int32_t count,
                                                         CallbackOwner owner = {});

    // The same routines, for yielding inside a routine of one's own instead of starting them here.
    static platform::FrameRoutine WaitNullAction(Action action, int32_t count, CallbackOwner owner = {});
    static platform::FrameRoutine WaitForEndOfFrameAction(Action action, int32_t count, CallbackOwner owner = {});
    static platform::FrameRoutine WaitForSecAction(float time, std::string s, int32_t count, TextAction action,
                                                   CallbackOwner owner = {});

protected:
    void Init() override;

private:
    static platform::FrameRoutine WaitForSecAction(float time, int32_t count, Action action, CallbackOwner owner);
};
