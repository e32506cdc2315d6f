#pragma once

#include "platform/render/vector2.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace platform {

enum class PointerButton { Left, Right, Middle };

// One pointer (the mouse, or one finger) as the handlers see it. Positions and deltas are in UI
// space: reference pixels, x to the right and y up from the lower left corner of the screen; a
// RectTransform's InverseTransformPoint turns them into a node's own space.
//
// The event system owns the record for as long as the pointer is down (or hovering); handlers get it
// by reference for the duration of one call.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    // Mouse wheel steps, for scroll handlers.
    Vector2 scrollDelta;
    bool dragging = false;
    // Cleared when a drag starts: the press then ends without a click.
    bool eligibleForClick = false;
    // The objects that took the press and the drag; none when no handler did.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    // The object under the pointer when the event was raised (the node hit, not the handler).
    Ref<SceneObject> pointerCurrentRaycast;
    // A handler that consumes the event sets this; the scroll view uses it to keep nested scrolls apart.
    bool used = false;

    void Use() { used = true; }
};

}  // namespace platform
