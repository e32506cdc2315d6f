#include "platform/tween/tween_driver.h"

#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// The live driver of `scenes`, if it has one. Looking it up walks every component, so the last one
// found is remembered; the Ref reads as none once the loop that owned it has gone.
TweenDriver* FindLiveDriver(SceneManager& scenes) {
    static Ref<TweenDriver> remembered;
    TweenDriver* driver = remembered.Get();
    if (driver != nullptr && &driver->Owner().Manager() == &scenes && !driver->IsDestroyRequested()) return driver;
    for (TweenDriver* found : scenes.FindAll<TweenDriver>()) {
        if (found->IsDestroyRequested()) continue;
        remembered = Ref<TweenDriver>(found);
        return found;
    }
    return nullptr;
}

}  // namespace

TweenRunner& TweenDriver::Current() {
    GameLoop& loop = GameLoop::Current();
    if (TweenDriver* driver = FindLiveDriver(loop.GetSceneManager())) return driver->Runner();
    SceneObject& holder = loop.GetSceneManager().CreateObject("TweenDriver");
    holder.KeepAcrossSceneLoads();
    return holder.AddComponent<TweenDriver>(loop.GetClock()).Runner();
}

TweenRunner* TweenDriver::Existing() {
    if (!GameLoop::Exists()) return nullptr;
    TweenDriver* driver = FindLiveDriver(GameLoop::Current().GetSceneManager());
    return driver ? &driver->Runner() : nullptr;
}

}  // namespace platform
