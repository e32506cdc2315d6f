#pragma once

#include <memory>

#include "foundation/pool/pool.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Effect::Controller {

// The pool of one effect template's controllers. The effect manager owns it; a controller only
// watches it, since a scene switch drops the pools while a fading controller may still be playing.
using ControllerPool = Pool<platform::SceneObject*>;
using ControllerPoolWatch = std::weak_ptr<ControllerPool>;

// Gives a controller's object back to its pool; when the pool is gone (dropped by a scene switch),
// destroys the object instead, so nothing is left behind under the effect roots.
void ReturnToPool(const ControllerPoolWatch& pool, platform::SceneObject& object);

}  // namespace QARVO::Play::Effect::Controller
