#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "platform/render/vector2.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

// Turns pointer and keyboard input into the UI events of pointer_handlers.h. Each pointer (the mouse,
// each finger) has its own record from down to up. Hit testing runs on the current UI, after pending
// layout rebuilds, through the canvas order and the canvas groups (draw_list.h).
//
// Positions are in UI space. Events are delivered inside these calls. Main thread only.
class EventSystem {
public:
    // In UI units: how far a pointer must move from where it went down before a drag begins, until
    // something that knows the screen sets it.
    static constexpr int kDefaultDragThreshold = 10;

    int DragThreshold() const { return dragThreshold_; }
    // Negative values count as 0 (every move drags).
    void SetDragThreshold(int uiUnits) { dragThreshold_ = uiUnits < 0 ? 0 : uiUnits; }

    void PointerDown(int pointerId, Vector2 uiPoint, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vector2 uiPoint);
    void PointerUp(int pointerId, Vector2 uiPoint);
    // The mouse wheel at a point.
    void Scroll(Vector2 uiPoint, Vector2 steps);

    // The node a touch at this point lands on; nullptr when none.
    SceneObject* RaycastAt(Vector2 uiPoint) const;
    bool IsPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

    // The primary pointer: a left-button press, or a touch, that goes down while no other pointer is
    // down. Its press counts for the frame it lands in; one between two frames counts for the next,
    // as the back key does.
    bool IsPrimaryPointerHeld() const { return primaryPointer_ && pointers_.contains(*primaryPointer_); }
    bool PrimaryPointerPressedThisFrame() const;
    // Where the primary pointer last went down, in UI space.
    Vector2 PrimaryPressPosition() const { return primaryPressPosition_; }

    // The object that gets the keyboard; moving it sends OnDeselect and OnSelect.
    SceneObject* Selected() const { return selected_.Get(); }
    void SetSelected(SceneObject* object);
    void TextInput(std::string_view text);
    // True when the selected object took the key.
    bool PressEditKey(EditKey key);

private:
    void UpdateHover(PointerEventData& data, SceneObject* hit);
    void BeginDragIfFar(PointerEventData& data);
    void ReleasePress(PointerEventData& data, SceneObject* hit);

    std::map<int, PointerEventData> pointers_;
    // What the mouse hovers between presses.
    std::map<int, Ref<SceneObject>> hovered_;
    Ref<SceneObject> selected_;
    std::optional<int> primaryPointer_;
    int64_t primaryPressFrame_ = -1;
    Vector2 primaryPressPosition_;
    int dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace platform
