/*
 * Turns each tick into start, update or stop hooks by comparing Enabled with its state at the
 * previous tick.
 */
#include "battle/core/world/base_system.h"

#include <utility>

#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

void BaseSystem::Update(float deltaTime) {
    if (!Enabled) {
        _previousEnabled = false;
        OnStopRunning();
        return;
    }
    if (!_previousEnabled) {
        // Set before the hook, so an OnStartRunning that throws is not run again on the next tick.
        _previousEnabled = true;
        OnStartRunning();
    }
    OnUpdate(deltaTime);
}

void BaseSystem::Init(ManualSystemGroup& group) {
    _group = &group;
    Enabled = true;
}

platform::SceneObject& BaseSystem::CreateSceneObject(std::string name) const { return platform::SceneObject::Create(std::move(name)); }

}  // namespace QARVO::Play::GSystem
