/*
 * Moves a content node within a viewport in answer to drags, the wheel, code and its own momentum.
 * Drag events place the content directly, while LateUpdate either measures the drag's speed or,
 * once the drag is over, spends that speed in a glide or spring. EdgeCorrection is the shared
 * measure of how far the content is out of bounds, and the movement type decides what is done with
 * it. Position changes end in MoveContentTo, which raises the event.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_loop.h"
#include "platform/ui/axis_part.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/scroll_motion.h"

namespace platform {
namespace {

constexpr RectAxis kAxes[] = {RectAxis::Horizontal, RectAxis::Vertical};

// A node's rectangle in the local space of `space` (UI space when none).
Rect RectIn(const RectTransform& rect, const RectTransform* space) {
    const Rect world = rect.WorldRect();
    return space ? space->InverseTransformRect(world) : world;
}

// Sizes read right after content changed need the pending layout first.
void EnsureLayout() {
    // A rebuild already under way is left to finish instead of being started again from inside
    // itself.
    if (!LayoutRebuilder::IsRebuilding()) LayoutRebuilder::RebuildDirty();
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = Content();
    return content ? RectIn(*content, content->ParentRect()) : Rect{};
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    // Measured in the content's parent's space, like ContentBounds, so the two rectangles can be
    // compared edge by edge.
    return content && viewport ? RectIn(*viewport, content->ParentRect()) : Rect{};
}

// Works from the content's present bounds shifted by `delta`, without moving anything.
// Horizontally, with a view of 0..100 and content at -150..50, the right edge falls 50 short, so
// the correction is +50.
Vector2 ScrollRect::EdgeCorrection(Vector2 delta) const {
    Vector2 correction;
    if (!Content()) return correction;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    for (RectAxis axis : kAxes) {
        if (!Scrolls(axis)) continue;
        const float low = AxisPart(content.Min(), axis) + AxisPart(delta, axis);
        const float high = AxisPart(content.Max(), axis) + AxisPart(delta, axis);
        const float viewLow = AxisPart(view.Min(), axis);
        const float viewHigh = AxisPart(view.Max(), axis);
        float& out = AxisPart(correction, axis);
        // Content that fits has no range to scroll, so it is pinned to one edge: left
        // horizontally, and the high end, which is the top, vertically.
        if (AxisPart(content.Size(), axis) <= AxisPart(view.Size(), axis)) {
            out = axis == RectAxis::Horizontal ? viewLow - low : viewHigh - high;
        } else if (low > viewLow) {
            out = viewLow - low;
        } else if (high < viewHigh) {
            out = viewHigh - high;
        }
        // Without the tolerance, rounding left over from a move could keep an elastic view counted
        // as moving.
        if (std::abs(out) < kEdgeTolerance) out = 0;
    }
    return correction;
}

bool ScrollRect::IsMoving() const {
    if (dragging_ || velocity_ != Vector2{}) return true;
    // Only an elastic view returns from past its edge by spring, so for the other types an offset
    // alone is not movement.
    return movementType_ == ScrollMovementType::Elastic && EdgeCorrection({}) != Vector2{};
}

float ScrollRect::NormalizedAlong(RectAxis axis) const {
    const float rest = axis == RectAxis::Horizontal ? 0.0f : 1.0f;
    if (!Content()) return rest;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float range = AxisPart(content.Size(), axis) - AxisPart(view.Size(), axis);
    if (range <= 0) return rest;
    // With a view of 0..100 and content at -50..250 the range is 200, giving (0 + 50) / 200 =
    // 0.25.
    return (AxisPart(view.Min(), axis) - AxisPart(content.Min(), axis)) / range;
}

void ScrollRect::SetNormalizedAlong(RectAxis axis, float position) {
    RectTransform* content = Content();
    if (!content) return;
    EnsureLayout();
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float range = AxisPart(bounds.Size(), axis) - AxisPart(view.Size(), axis);
    if (range <= 0) return;
    // The inverse of NormalizedAlong: 0.25 of a range of 200 puts the content's low edge 50 below
    // the view's. The position is not clamped, so values outside 0..1 place the content past an
    // edge.
    const float wantedLow = AxisPart(view.Min(), axis) - position * range;
    Vector2 target = content->AnchoredPosition();
    // The anchored position is shifted by the distance the low edge has to travel, which works
    // whatever the content's pivot and anchors are.
    AxisPart(target, axis) += wantedLow - AxisPart(bounds.Min(), axis);
    AxisPart(velocity_, axis) = 0;
    MoveContentTo(target);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

Vector2 ScrollRect::PointerInContentSpace(Vector2 uiPoint) const {
    // Callers must have checked that there is content.
    const RectTransform* space = Content()->ParentRect();
    return space ? space->InverseTransformPoint(uiPoint) : uiPoint;
}

Vector2 ScrollRect::OnScrollingAxes(Vector2 delta) const {
    return {horizontal_ ? delta.x : 0, vertical_ ? delta.y : 0};
}

Vector2 ScrollRect::LimitDrag(Vector2 position) const {
    if (movementType_ == ScrollMovementType::Unrestricted) return position;
    // EdgeCorrection measures from where the content is now, so the wanted position is passed as a
    // difference from it.
    const Vector2 correction = EdgeCorrection(position - Content()->AnchoredPosition());
    Vector2 limited = position + correction;
    if (movementType_ == ScrollMovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (RectAxis axis : kAxes) {
            // The correction points back to the edge, so its negative is the overshoot. Pulled 100
            // past the edge of a 200 long view, the content is first put on the edge and then
            // drawn 200 * (1 - 1 / 1.275) = 43 past it.
            const float overshoot = -AxisPart(correction, axis);
            if (overshoot != 0) AxisPart(limited, axis) += ElasticOvershoot(overshoot, AxisPart(viewSize, axis));
        }
    }
    return limited;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    // Catches a gliding list as soon as it is pressed, before any drag has begun.
    if (event.button == PointerButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsActiveAndEnabled() || !Content()) return;
    EnsureLayout();
    // Each OnDrag works from these two starting points rather than adding to the last position, so
    // the elastic limit applied in one event does not build up in the next.
    dragStartPointer_ = PointerInContentSpace(event.position);
    dragStartContent_ = Content()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || event.button != PointerButton::Left || !Content()) return;
    const Vector2 moved = PointerInContentSpace(event.position) - dragStartPointer_;
    MoveContentTo(LimitDrag(dragStartContent_ + OnScrollingAxes(moved)));
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    RectTransform* content = Content();
    if (!content || !IsActiveAndEnabled()) return;
    EnsureLayout();
    // The wheel turned away from the player shows what lies above (or, in a horizontal-only view,
    // to the left); a sideways wheel moves sideways.
    Vector2 steps{event.scrollDelta.x, event.scrollDelta.y};
    // A step of +1 on a vertical wheel becomes -1 here and, negated again below, moves the content
    // right by the sensitivity, revealing what lies to the left.
    if (horizontal_ && !vertical_ && steps.x == 0) steps.x = -steps.y;
    const Vector2 move = OnScrollingAxes(Vector2{-steps.x, -steps.y} * scrollSensitivity_);
    Vector2 position = content->AnchoredPosition() + move;
    // Elastic views are held at the edge too: the wheel does not pull content past it.
    if (movementType_ != ScrollMovementType::Unrestricted) position += EdgeCorrection(move);
    MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    EnsureLayout();
    const float seconds = GameLoop::Current().GetClock().UnscaledDeltaTime();
    // TrackDragVelocity divides by the frame time, so a frame of no length is skipped.
    if (seconds > 0) {
        if (dragging_) {
            TrackDragVelocity(seconds);
        } else {
            Glide(seconds);
        }
    }
    // Recorded last, so the next frame's drag speed covers the moves made by events in between.
    previousContentPosition_ = content->AnchoredPosition();
}

void ScrollRect::Glide(float seconds) {
    RectTransform* content = Content();
    const Vector2 correction = EdgeCorrection({});
    if (correction == Vector2{} && velocity_ == Vector2{}) return;
    const Vector2 start = content->AnchoredPosition();
    Vector2 position = start;
    for (RectAxis axis : kAxes) {
        float& speed = AxisPart(velocity_, axis);
        float& place = AxisPart(position, axis);
        const float offset = AxisPart(correction, axis);
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (movementType_ == ScrollMovementType::Elastic && offset != 0) {
            // The spring's displacement is measured from the edge, hence -offset. Content resting
            // 30 past it, with elasticity 0.1 and 0.05 seconds gone, has 22.1 left, so it moves
            // back by 7.9.
            const SpringState next = SpringBack({-offset, speed}, elasticity_, seconds);
            place += offset + next.displacement;
            speed = next.velocity;
        } else if (inertia_) {
            speed = DecayVelocity(speed, decelerationRate_, seconds);
            place += speed * seconds;
        } else {
            speed = 0;
        }
    }
    if (movementType_ == ScrollMovementType::Clamped) {
        // The content has not been moved yet, so the whole step is tested before it is applied.
        const Vector2 clamp = EdgeCorrection(position - start);
        position += clamp;
        for (RectAxis axis : kAxes) {
            // An axis that hit its edge loses its speed; the other one glides on.
            if (AxisPart(clamp, axis) != 0) AxisPart(velocity_, axis) = 0;
        }
    }
    MoveContentTo(position);
}

void ScrollRect::TrackDragVelocity(float seconds) {
    if (!inertia_) return;
    const Vector2 frameVelocity = (Content()->AnchoredPosition() - previousContentPosition_) / seconds;
    // Blends towards the newest speed, by about a sixth in a 1/60 second frame and fully from 0.1
    // seconds up. Holding the pointer still therefore lets the speed fade before release, and one
    // uneven frame does not decide the fling.
    velocity_ = Vector2::Lerp(velocity_, frameVelocity, std::min(seconds * 10, 1.0f));
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!Content()) return;
    StopMovement();
    MoveContentTo(position);
}

void ScrollRect::MoveContentTo(Vector2 position) {
    RectTransform* content = Content();
    // An unchanged position raises no event, so a view at rest stays silent.
    if (content->AnchoredPosition() == position) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    // Drag events that still arrive are ignored until a new OnBeginDrag.
    dragging_ = false;
    StopMovement();
}

}  // namespace platform
