#pragma once

#include "battle/core/components/component_markers.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

// Answers of test entities that have no scene object.
class NoSceneObject : public virtual QARVO::Play::Entities::IRuntixObject {
public:
    platform::SceneObject* RuntixObject() const override { return nullptr; }
    platform::Transform* ModelTrans() const override { return nullptr; }
    void SetRuntixObject(platform::SceneObject*) override {}
};
