#pragma once

#include "platform/anim/animated_property.h"
#include "platform/anim/clip_track.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Whether `object` has what `property` drives (see AnimatedProperty).
bool CanAnimate(const SceneObject& object, AnimatedProperty property);
// Puts a track's value on `object`; does nothing when the object cannot take it.
void ApplyTrackValue(SceneObject& object, AnimatedProperty property, const TrackValue& value);

}  // namespace platform
