/*
 * Writes track values onto scene objects, choosing the component that takes each property.
 * CanAnimate looks for the same components that ApplyTrackValue writes to, so a change to one
 * switch needs the matching change in the other.
 */
#include "platform/anim/track_binding.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

void ApplyAlpha(SceneObject& object, float alpha) {
    // The group wins when an object has both components; the graphic's own alpha is then left
    // alone.
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

void ApplyPosition(SceneObject& object, const TrackValue& value) {
    // With a RectTransform, x and y set the anchored position and z is ignored; otherwise all
    // three set the local position.
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({value[0], value[1]});
    } else {
        object.GetTransform().SetLocalPosition({value[0], value[1], value[2]});
    }
}

}  // namespace

bool CanAnimate(const SceneObject& object, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Alpha:
            return object.GetComponent<CanvasGroup>() != nullptr || object.GetComponent<Graphic>() != nullptr;
        case AnimatedProperty::Color:
            return object.GetComponent<Graphic>() != nullptr;
        case AnimatedProperty::Scale:
        case AnimatedProperty::Position:
        case AnimatedProperty::Active:
            return true;
    }
    // Reached only by a value that matches none of the cases.
    return false;
}

void ApplyTrackValue(SceneObject& object, AnimatedProperty property, const TrackValue& value) {
    switch (property) {
        case AnimatedProperty::Alpha:
            ApplyAlpha(object, value[0]);
            return;
        case AnimatedProperty::Color:
            if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetColor({value[0], value[1], value[2], value[3]});
            return;
        case AnimatedProperty::Scale:
            object.GetTransform().SetLocalScale({value[0], value[1], value[2]});
            return;
        case AnimatedProperty::Position:
            ApplyPosition(object, value);
            return;
        case AnimatedProperty::Active:
            // Non-zero means active. Comparing first avoids calling SetActive when the object's
            // own flag already agrees.
            if (object.ActiveSelf() != (value[0] != 0)) object.SetActive(value[0] != 0);
            return;
    }
}

}  // namespace platform
