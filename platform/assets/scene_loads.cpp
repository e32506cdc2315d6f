/*
 * Turns the manager's scene-built callback into a task, using a listener that removes itself once
 * the named scene is built.
 */
#include "platform/assets/scene_loads.h"

#include <memory>
#include <stdexcept>

namespace platform {

Task<bool> LoadSceneAsync(SceneManager& scenes, const std::string& name, LoadSceneMode mode) {
    if (mode != LoadSceneMode::Single) {
        return Task<bool>::FromException(std::make_exception_ptr(std::invalid_argument("additive scene loads are not supported")));
    }
    if (!scenes.HasScene(name)) return Task<bool>::FromResult(false);
    TaskCompletionSource<bool> loaded;
    // The id exists only after registration, so the listener reads it through this shared slot.
    auto listener = std::make_shared<SceneManager::ListenerId>();
    *listener = scenes.AddSceneLoadedListener([&scenes, loaded, listener, name](const std::string& built) mutable {
        if (built != name) return;
        scenes.RemoveSceneLoadedListener(*listener);
        loaded.TrySetResult(true);
    });
    // Called after the listener is added, so a scene built inside this call still completes the
    // task.
    scenes.LoadScene(name);
    return loaded.GetTask();
}

}  // namespace platform
