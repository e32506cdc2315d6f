#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"
#include "platform/render/rect.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_need.h"
#include "platform/ui/ui_event.h"

namespace platform {

// Unrestricted: the content goes wherever it is dragged. Elastic: it can be dragged past its edges
// against a growing pull and springs back when let go. Clamped: it stops at its edges.
QARVO_ENUM(ScrollMovementType, int32_t, Unrestricted = 0, Elastic = 1, Clamped = 2)

// A scroll view: the content node moves inside the viewport node as the player drags it, glides on
// after a fling (inertia) and, when elastic, springs back from past its edges. The viewport (the
// scroll view's own node unless set) clips what it shows with a RectMask the template gives it.
//
// Positions are in the space of the content's parent (normally the viewport). Content shorter
// than the viewport rests at the viewport's top (vertical) or left (horizontal) edge.
//
// The normalised position runs from 0 to 1 over the scrollable range in each axis: horizontally 0
// shows the content's left end and 1 its right end; vertically 0 shows its bottom and 1 its top.
// An axis with nothing to scroll reads its resting end (horizontal 0, vertical 1). Setting it
// stops any glide in that axis.
//
// Movement runs on unscaled time, so lists still scroll while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The scroll view's own RectTransform when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }
    ScrollMovementType MovementType() const { return movementType_; }
    void SetMovementType(ScrollMovementType type) { movementType_ = type; }
    // Roughly the seconds an elastic content takes to spring back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of a glide's speed left after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // UI units the content moves for one step of the mouse wheel.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // UI units a second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    // Dragged, gliding, or springing back from past an edge.
    bool IsMoving() const;

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(RectAxis::Horizontal); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(RectAxis::Horizontal, position); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(RectAxis::Vertical); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(RectAxis::Vertical, position); }

    // The content's and the viewport's rectangles in the content's parent's space; empty without content.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to be back within its edges had it moved `delta` first. Less
    // than kEdgeTolerance from an edge counts as on it.
    Vector2 EdgeCorrection(Vector2 delta) const;
    static constexpr float kEdgeTolerance = 0.01f;
    // Puts the content at `position` (its anchored position), stopping any glide.
    void SetContentPosition(Vector2 position);

    // Raised with the normalised position whenever the scroll view moves its content.
    UiEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Reference("content", &ScrollRect::content_, Need::Required)
            .Reference("viewport", &ScrollRect::viewport_)
            .Value("horizontal", &ScrollRect::horizontal_)
            .Value("vertical", &ScrollRect::vertical_)
            .Value("movementType", &ScrollRect::movementType_)
            .Value("elasticity", &ScrollRect::elasticity_)
            .Value("inertia", &ScrollRect::inertia_)
            .Value("decelerationRate", &ScrollRect::decelerationRate_)
            .Value("scrollSensitivity", &ScrollRect::scrollSensitivity_);
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(RectAxis axis) const { return axis == RectAxis::Horizontal ? horizontal_ : vertical_; }
    float NormalizedAlong(RectAxis axis) const;
    void SetNormalizedAlong(RectAxis axis, float position);
    // The pointer in the content's parent's space.
    Vector2 PointerInContentSpace(Vector2 uiPoint) const;
    // Only the axes that scroll keep their part of `delta`.
    Vector2 OnScrollingAxes(Vector2 delta) const;
    // What the movement type makes of a content position the player asks for.
    Vector2 LimitDrag(Vector2 position) const;
    void Glide(float seconds);
    void TrackDragVelocity(float seconds);
    void MoveContentTo(Vector2 position);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovementType movementType_ = ScrollMovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    Vector2 previousContentPosition_;
};

}  // namespace platform
