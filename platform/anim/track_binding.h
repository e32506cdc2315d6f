#pragma once

#include "platform/anim/animated_property.h"
#include "platform/anim/clip_track.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Whether `object` has what `property` drives (see AnimatedProperty).
bool CanAnimate(const SceneObject& object, AnimatedProperty property);
// Puts a track's value on `object`; does nothing when the object cannot take it.
void ApplyTrackValue(SceneObject& object, AnimatedProperty property, const TrackValue& value);

// The object at `path` below `root` ("Box/Glow": the first child named Box, then its first child
// named Glow); `root` itself for an empty path; nullptr when nothing is there.
SceneObject* FindByPath(SceneObject& root, std::string_view path);

}  // namespace platform
