/*
 * Runs callbacks after a wait, a given number of times, as routines on the shared instance. The
 * Start methods build a routine with the matching Wait method and start it; each of those picks a
 * kind of wait and hands the rest to RepeatAfterWaits. The arguments travel by value into the
 * routine, because it outlives the call that started it.
 */
#include "foundation/coroutine_manager.h"

#include <utility>

namespace {

// The callback routine shared by every kind; only the wait differs.
template <class Wait>
platform::FrameRoutine RepeatAfterWaits(Wait wait, int32_t count, CoroutineManager::Action action, CallbackOwner owner) {
    // A count of zero or less ends at once, with neither a wait nor a call.
    for (int32_t calls = 0; calls < count; ++calls) {
        // The wait comes before the first call too: a count of 3 with 2 seconds calls at about 2,
        // 4 and 6 seconds.
        co_yield wait;
        // Checked after the wait, since the owner may go during it; this also drops the remaining
        // repeats.
        if (owner.IsGone()) co_return;
        if (action) action();
    }
}

}  // namespace

void CoroutineManager::Init() { Owner().KeepAcrossSceneLoads(); }

void CoroutineManager::StartWaitNullAction(Action action, int32_t count, CallbackOwner owner) {
    // No handle is returned, so the caller's way to end the repeats early is the owner.
    Instance().StartRoutine(WaitNullAction(std::move(action), count, std::move(owner)));
}

void CoroutineManager::StartWaitForEndOfFrameAction(Action action, int32_t count, CallbackOwner owner) {
    Instance().StartRoutine(WaitForEndOfFrameAction(std::move(action), count, std::move(owner)));
}

platform::RoutineHandle CoroutineManager::StartWaitForSecAction(float time, Action action, int32_t count,
                                                                CallbackOwner owner) {
    return Instance().StartRoutine(WaitForSecAction(time, count, std::move(action), std::move(owner)));
}

platform::RoutineHandle CoroutineManager::StartWaitForSecAction(float time, std::string s, TextAction action,
                                                                int32_t count, CallbackOwner owner) {
    return Instance().StartRoutine(WaitForSecAction(time, std::move(s), count, std::move(action), std::move(owner)));
}

platform::FrameRoutine CoroutineManager::WaitNullAction(Action action, int32_t count, CallbackOwner owner) {
    return RepeatAfterWaits(platform::WaitNextFrame{}, count, std::move(action), std::move(owner));
}

platform::FrameRoutine CoroutineManager::WaitForEndOfFrameAction(Action action, int32_t count, CallbackOwner owner) {
    return RepeatAfterWaits(platform::WaitEndOfFrame{}, count, std::move(action), std::move(owner));
}

platform::FrameRoutine CoroutineManager::WaitForSecAction(float time, int32_t count, Action action,
                                                          CallbackOwner owner) {
    return RepeatAfterWaits(platform::WaitSeconds{time}, count, std::move(action), std::move(owner));
}

platform::FrameRoutine CoroutineManager::WaitForSecAction(float time, std::string s, int32_t count, TextAction action,
                                                          CallbackOwner owner) {
    Action bound;
    // Binds a copy of the text for later calls. An empty action leaves `bound` empty, so the
    // loop's own test skips it; a wrapper around it would pass that test.
    if (action) bound = [s = std::move(s), action = std::move(action)] { action(s); };
    return RepeatAfterWaits(platform::WaitSeconds{time}, count, std::move(bound), std::move(owner));
}
