#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/scene/scene_manager.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

// Loads a scene registered with the SceneManager and completes once it has been built (true), or at
// once with false when no scene has that name. Scenes here are built in code and replace the current
// one, so only single loads exist; an additive load fails with std::invalid_argument.
// The manager must outlive the task.
Task<bool> LoadSceneAsync(SceneManager& scenes, const std::string& name, LoadSceneMode mode);

}  // namespace platform
