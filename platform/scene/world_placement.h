#pragma once

#include "platform/scene/vector3.h"

namespace platform {

class SceneObject;

// Where a scene object sits in the world: exactly what its transform's Position(), Rotation() and
// LossyScale() give, found in one walk up its chain instead of three, for code that reads all three
// of many objects every step.
struct WorldPlacement {
    Vector3 position;
    float rotation = 0;
    Vector3 scale;
};

WorldPlacement PlacementOf(const SceneObject& object);

}  // namespace platform
