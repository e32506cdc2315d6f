/*
 * Turns a node's anchors, pivot, offset and size into rectangles and points, and back.
 * ComputeFrame does the core work: it climbs to the root and builds each node's rectangle, origin
 * and scale from its parent's, and the conversions to and from UI space rest on it. Nothing is
 * cached, so a read reflects the current values of the whole parent chain and costs more the
 * deeper the node is. Changes of size queue the node with LayoutRebuilder, while changes of
 * parent, order or enabled state queue the parent if it lays out children.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/scene/scene_manager.h"
#include "platform/ui/axis_part.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_hooks.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {
namespace {

// A zero scale has no inverse; returning 0 maps every point to the pivot on that axis.
float SafeDivide(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

// The rectangle with two opposite corners at `a` and `b`, whichever way round a mirroring scale put them.
Rect BoundsOf(Vector2 a, Vector2 b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) return;
    anchorMin_ = anchor;
    // Anchors count as a size change because the span between them is part of the node's size.
    MarkSizeChanged();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) return;
    anchorMax_ = anchor;
    MarkSizeChanged();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    sizeDelta_ = sizeDelta;
    MarkSizeChanged();
}

Vector2 RectTransform::LocalScale() const {
    const Vector3 scale = GetTransform().LocalScale();
    return {scale.x, scale.y};
}

void RectTransform::SetLocalScale(Vector2 scale) {
    Transform& transform = GetTransform();
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the lower left corner and leaves the upper right where it is. With pivot 0.5, position
    // 0 and size 100, going from -50 to -30 is a change of 20: position becomes 10 and size 80, so
    // the corners are at -30 and 50. The change is taken first because OffsetMin reads both fields
    // written below.
    const Vector2 change = offset - OffsetMin();
    anchoredPosition_ += Vector2::Scale(change, Vector2{1, 1} - pivot_);
    SetSizeDelta(sizeDelta_ - change);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the lower left corner stays. With the same start, going from 50 to 70 makes
    // position 10 and size 120, which leaves the low corner at -50.
    const Vector2 change = offset - OffsetMax();
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    SetSizeDelta(sizeDelta_ + change);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vector2 parentSize = ParentLocalRect().Size();
    Vector2 sizeDelta = sizeDelta_;
    const float anchorShare = AxisPart(anchorMax_, axis) - AxisPart(anchorMin_, axis);
    // Takes off what the anchors already give: in a parent 400 wide with anchors 0.25 and 0.75, a
    // size of 300 needs a delta of 100. Without a parent rectangle the parent size is zero and the
    // delta is the size itself.
    AxisPart(sizeDelta, axis) = size - AxisPart(parentSize, axis) * anchorShare;
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const RectAxis axis = edge == RectEdge::Left || edge == RectEdge::Right ? RectAxis::Horizontal : RectAxis::Vertical;
    const bool fromHighEdge = edge == RectEdge::Right || edge == RectEdge::Top;
    const float anchor = fromHighEdge ? 1.0f : 0.0f;
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    // Both anchors meet on the edge, so sizeDelta below is the full size on this axis. The other
    // axis keeps its values.
    AxisPart(anchorMin, axis) = anchor;
    AxisPart(anchorMax, axis) = anchor;
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    Vector2 sizeDelta = sizeDelta_;
    AxisPart(sizeDelta, axis) = size;
    SetSizeDelta(sizeDelta);
    const float pivot = AxisPart(pivot_, axis);
    // The position is measured to the pivot, so the part of the size between edge and pivot is
    // added to the inset. Inset 10, size 40 and pivot 0.5 give 30 from a low edge and -30 from a
    // high one.
    AxisPart(anchoredPosition_, axis) = fromHighEdge ? -inset - size * (1 - pivot) : inset + size * pivot;
}

void RectTransform::StretchOverParent() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({0, 0});
    pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = {};
    SetLocalScale({1, 1});
}

bool RectTransform::IsScreenRoot() const { return ParentRect() == nullptr && GetComponent<Canvas>() != nullptr; }

RectTransform::Frame RectTransform::ComputeFrame() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        if (IsScreenRoot()) {
            // The root canvas takes its frame from the screen, with its origin in the middle and
            // scale 1; its own anchors, size and scale are not read.
            const Vector2 screen = Canvas::ScreenSize();
            return {{-screen.x / 2, -screen.y / 2, screen.x, screen.y}, screen / 2, {1, 1}};
        }
        // With no parent rectangle the anchors have nothing to refer to, so sizeDelta is the whole
        // size and anchoredPosition is already in UI space.
        const Vector2 low = -Vector2::Scale(pivot_, sizeDelta_);
        return {{low.x, low.y, sizeDelta_.x, sizeDelta_.y}, anchoredPosition_, LocalScale()};
    }
    const Frame above = parent->ComputeFrame();
    const Vector2 anchorSpan = Vector2::Scale(anchorMax_ - anchorMin_, above.rect.Size());
    const Vector2 size = anchorSpan + sizeDelta_;
    const Vector2 low = -Vector2::Scale(pivot_, size);
    const Vector2 local = AnchorReference(above.rect) + anchoredPosition_;
    // The offset within the parent is stretched by the parent's accumulated scale, not by this
    // node's own: a parent origin of 540 and scale of 2 put a local 10 at 560.
    return {{low.x, low.y, size.x, size.y}, above.origin + Vector2::Scale(above.scale, local),
            Vector2::Scale(above.scale, LocalScale())};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchorLow = parentRect.Min() + Vector2::Scale(anchorMin_, parentRect.Size());
    const Vector2 anchorHigh = parentRect.Min() + Vector2::Scale(anchorMax_, parentRect.Size());
    // With anchors 0 and 1 in a parent running from -200 to 200, a pivot of 0.25 picks -100. When
    // the anchors coincide the pivot makes no difference.
    return anchorLow + Vector2::Scale(anchorHigh - anchorLow, pivot_);
}

Rect RectTransform::ParentLocalRect() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const { return ComputeFrame().rect; }

Vector2 RectTransform::LocalPosition() const {
    if (!ParentRect()) return ComputeFrame().origin;
    return AnchorReference(ParentLocalRect()) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vector2 position) {
    // A root canvas is placed by the screen, so the request is ignored.
    if (IsScreenRoot()) return;
    if (!ParentRect()) {
        anchoredPosition_ = position;
        return;
    }
    anchoredPosition_ = position - AnchorReference(ParentLocalRect());
}

Vector2 RectTransform::TransformPoint(Vector2 local) const {
    const Frame frame = ComputeFrame();
    return frame.origin + Vector2::Scale(frame.scale, local);
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
    const Frame frame = ComputeFrame();
    const Vector2 offset = world - frame.origin;
    return {SafeDivide(offset.x, frame.scale.x), SafeDivide(offset.y, frame.scale.y)};
}

void RectTransform::SetWorldPosition(Vector2 world) {
    const RectTransform* parent = ParentRect();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector2 RectTransform::LossyScale() const { return ComputeFrame().scale; }

Rect RectTransform::WorldRect() const {
    const Frame frame = ComputeFrame();
    return MapToWorld(frame, frame.rect);
}

Rect RectTransform::TransformRect(const Rect& local) const { return MapToWorld(ComputeFrame(), local); }

Rect RectTransform::InverseTransformRect(const Rect& world) const {
    // Corners may swap under a mirroring scale; BoundsOf puts them back in order.
    return BoundsOf(InverseTransformPoint(world.Min()), InverseTransformPoint(world.Max()));
}

Rect RectTransform::MapToWorld(const Frame& frame, const Rect& local) {
    return BoundsOf(frame.origin + Vector2::Scale(frame.scale, local.Min()),
                    frame.origin + Vector2::Scale(frame.scale, local.Max()));
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const { return WorldRect().Contains(world); }

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::SetParent(SceneObject* parent, bool keepWorldPosition) {
    // Read before the move, since afterwards the same fields would be resolved against the new
    // parent.
    const Vector2 world = WorldPosition();
    // Marks the old parent, which can no longer be reached through ParentRect after the move; the
    // second call marks the new one. A refused move returns with the old parent already marked.
    MarkParentLayout();
    if (!Owner().SetParent(parent, false)) return false;
    // Only the pivot's place is kept; size and scale on screen follow the new parent.
    if (keepWorldPosition) SetWorldPosition(world);
    MarkParentLayout();
    return true;
}

size_t RectTransform::SiblingIndex() const { return Owner().SiblingIndex(); }

void RectTransform::SetSiblingIndex(size_t index) {
    Owner().SetSiblingIndex(index);
    MarkParentLayout();
}

void RectTransform::SetAsLastSibling() {
    SceneObject* parent = Owner().Parent();
    // The count is one past the last place and relies on the index being clamped.
    SetSiblingIndex(parent ? parent->ChildCount() : Owner().Manager().RootObjects().size());
}

// A layout parent has to place its children again when one of them appears or goes away.
void RectTransform::OnEnable() { MarkParentLayout(); }

void RectTransform::OnDisable() { MarkParentLayout(); }

void RectTransform::MarkSizeChanged() {
    if (Owner().ActiveInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::MarkParentLayout() const {
    RectTransform* parent = ParentRect();
    // Only a parent with an active and enabled ILayoutController is queued; under any other
    // parent, siblings do not depend on this node.
    if (parent && parent->Owner().ActiveInHierarchy() && !HandlersOn<ILayoutController>(parent->Owner()).empty()) {
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
    }
}

}  // namespace platform
