/*
 * Turns raw pointer, wheel and key input into calls on the handler interfaces of scene objects. A
 * press creates a record that fixes which object takes the press and which one would be dragged;
 * moves update it and may start a drag, and the release removes it and sends the closing events.
 * Each step hit-tests the current UI afresh and updates hover from the result. Keyboard input
 * skips hit testing and goes to the selected object, which a press can change.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/game_loop.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"

namespace platform {
namespace {

// The object first, then its ancestors up to the root; empty for null.
std::vector<SceneObject*> ChainFrom(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (; object; object = object->Parent()) chain.push_back(object);
    return chain;
}

bool Contains(const std::vector<SceneObject*>& chain, SceneObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

// A null target is skipped, so callers can pass a Ref's Get() without checking that the object
// still exists.
template <class Handler, class Send>
void SendTo(SceneObject* target, Send&& send) {
    if (!target) return;
    for (Handler* handler : HandlersOn<Handler>(*target)) send(*handler);
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The frame an input counts for: this one during a frame, the next one between frames; -1 without a loop.
int64_t InputFrame() {
    if (!GameLoop::Exists()) return -1;
    GameLoop& loop = GameLoop::Current();
    return loop.GetClock().FrameCount() + (loop.InFrame() ? 0 : 1);
}

}  // namespace

bool EventSystem::PrimaryPointerPressedThisFrame() const {
    // The stored frame must equal the current one, so a press counts for one frame; -1 means no
    // press was recorded with a loop.
    return primaryPressFrame_ >= 0 && GameLoop::Exists() && primaryPressFrame_ == GameLoop::Current().GetClock().FrameCount();
}

SceneObject* EventSystem::RaycastAt(Vector2 uiPoint) const {
    // Pending layout changes would otherwise leave rects at their old places and the hit would be
    // wrong.
    LayoutRebuilder::RebuildDirty();
    const std::vector<DrawItem> items = BuildDrawList();
    const DrawItem* hit = FindTopHit(items, uiPoint);
    return hit ? &hit->graphic->Owner() : nullptr;
}

void EventSystem::PointerDown(int pointerId, Vector2 uiPoint, PointerButton button) {
    // A second down without an up first ends the earlier press, so its handlers still get their
    // closing events.
    if (pointers_.contains(pointerId)) PointerUp(pointerId, uiPoint);
    if (pointers_.empty() && button == PointerButton::Left) {
        primaryPointer_ = pointerId;
        primaryPressFrame_ = InputFrame();
        primaryPressPosition_ = uiPoint;
    }
    SceneObject* hit = RaycastAt(uiPoint);
    PointerEventData data;
    data.pointerId = pointerId;
    data.button = button;
    data.position = uiPoint;
    data.pressPosition = uiPoint;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = hit;
    UpdateHover(data, hit);
    // Selection moves before the down event goes out, so the old object is deselected first.
    SetSelected(FindEventHandler<ISelectHandler>(hit));

    SceneObject* press = SendUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not pointer-down still becomes the press target.
    if (!press) press = FindEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    // Looked up apart from the press target, so a button can hold the press while a scroll view
    // above it waits for a drag.
    SceneObject* drag = FindEventHandler<IDragHandler>(hit);
    data.pointerDrag = drag;
    SendTo<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    // Stored last, so handlers called during the press do not yet see this pointer as down.
    pointers_[pointerId] = std::move(data);
}

void EventSystem::PointerMove(int pointerId, Vector2 uiPoint) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) {
        // No press is recorded for this pointer, so the move only affects hover.
        PointerEventData hover;
        hover.pointerId = pointerId;
        hover.position = uiPoint;
        UpdateHover(hover, RaycastAt(uiPoint));
        return;
    }
    PointerEventData& data = found->second;
    // Must come before the position is overwritten, or the delta would be zero.
    data.delta = uiPoint - data.position;
    data.position = uiPoint;
    SceneObject* hit = RaycastAt(uiPoint);
    data.pointerCurrentRaycast = hit;
    UpdateHover(data, hit);
    BeginDragIfFar(data);
    // The move that crosses the threshold sends OnBeginDrag and then OnDrag in the same call.
    if (data.dragging) SendTo<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 uiPoint) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    // Taken out of the map before events are sent, so handlers see the pointer as up and can start
    // a new press with the same id.
    PointerEventData data = std::move(found->second);
    pointers_.erase(found);
    data.delta = uiPoint - data.position;
    data.position = uiPoint;
    SceneObject* hit = RaycastAt(uiPoint);
    data.pointerCurrentRaycast = hit;
    ReleasePress(data, hit);
    if (data.dragging) SendTo<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // A finger leaves the screen; the mouse stays where it is.
    if (pointerId >= 0) UpdateHover(data, nullptr);
}

void EventSystem::Scroll(Vector2 uiPoint, Vector2 steps) {
    PointerEventData data;
    data.position = uiPoint;
    data.scrollDelta = steps;
    SceneObject* hit = RaycastAt(uiPoint);
    data.pointerCurrentRaycast = hit;
    SendUpwards<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* previous = selected_.Get();
    if (previous == object) return;
    // Stored before the events, so a handler that asks for the selection sees the new object.
    selected_ = object;
    SendTo<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    SendTo<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::TextInput(std::string_view text) {
    SendTo<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

bool EventSystem::PressEditKey(EditKey key) {
    bool taken = false;
    // The call stands left of `||` so that every handler gets the key, even after one has taken
    // it.
    SendTo<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { taken = h.OnEditKey(key) || taken; });
    return taken;
}

// Only objects in one chain and not the other get events: moving between two buttons in one panel
// exits the first and enters the second, and the panel hears nothing. Exits run from the innermost
// object outwards, enters from the outermost inwards.
void EventSystem::UpdateHover(PointerEventData& data, SceneObject* hit) {
    Ref<SceneObject>& hovered = hovered_[data.pointerId];
    if (hovered.Get() == hit) return;
    const std::vector<SceneObject*> before = ChainFrom(hovered.Get());
    const std::vector<SceneObject*> after = ChainFrom(hit);
    hovered = hit;
    for (SceneObject* object : before) {
        if (!Contains(after, object)) SendTo<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (auto object = after.rbegin(); object != after.rend(); ++object) {
        if (!Contains(before, *object)) {
            SendTo<IPointerEnterHandler>(*object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::BeginDragIfFar(PointerEventData& data) {
    if (data.dragging || !data.pointerDrag) return;
    // Reaching the threshold is enough: at 10, a press at (100, 100) moved to (106, 108) is
    // exactly 10 away and starts the drag.
    if (Distance(data.position, data.pressPosition) < static_cast<float>(dragThreshold_)) return;
    SendTo<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // Rules out the click on release even when the dragged object is also the press target.
    data.eligibleForClick = false;
    // The press goes to whatever is dragged: a button under a scroll view lets go without a click.
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
        SendTo<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress.Reset();
    }
}

void EventSystem::ReleasePress(PointerEventData& data, SceneObject* hit) {
    SceneObject* press = data.pointerPress.Get();
    // Also covers a press that a drag took over: its up event was sent then and must not be
    // repeated.
    if (!press) return;
    SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release may land on another part of the same widget, as long as the nearest click
    // handler there is the object that took the press.
    if (data.eligibleForClick && FindEventHandler<IPointerClickHandler>(hit) == press) {
        SendTo<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
}

}  // namespace platform
