#pragma once

#include <cstddef>

#include "platform/render/rect.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Bottom, Top };

// The rectangle of a UI node, laid out in the rectangle of its parent node. Every UI node is a scene
// object with one of these.
//
// UI space: reference pixels (1080 x 1920 in portrait), x to the right and y up from the lower left
// corner of the screen. A root canvas (a Canvas whose object's parent has no RectTransform) covers the
// whole screen whatever its own values. Any other node:
//   - its anchors (0..1 in each axis of the parent's rectangle) pick a reference point or, when the
//     two differ, a stretched area of the parent;
//   - its size is the anchored area's size plus sizeDelta;
//   - its pivot (0..1 within its own rectangle) is where it sits: at anchoredPosition from the point
//     between its anchors that the pivot picks;
//   - its scale is the x and y of the object's Transform scale, applied about the pivot to the node
//     and everything below it. Rotation is not drawn in the UI.
// A node whose parent has no RectTransform and no Canvas places itself in UI space directly.
//
// Setters only store (size changes also mark the layout for a lazy rebuild), so tweens may call them
// every frame. Readers that need the parent chain walk it on each call.
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // x and y of the Transform's local scale; setting keeps its z.
    Vector2 LocalScale() const;
    void SetLocalScale(Vector2 scale);

    // The lower left and upper right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // The size along one axis becomes `size`, anchors unchanged.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the node to one edge of its parent, `inset` in from it, `size` long along that edge's
    // axis: what layout groups place their children with.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Covers the parent exactly: anchors (0, 0) to (1, 1), no size difference or offset, pivot in the
    // middle, scale 1.
    void StretchOverParent();

    // The rectangle in its own space, where the pivot is (0, 0).
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    // Where the pivot is in the parent's own space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    // Between this node's own space and UI space. A node scaled to zero maps back to its pivot.
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 WorldPosition() const { return TransformPoint({}); }
    void SetWorldPosition(Vector2 world);
    Vector2 LossyScale() const;
    // The rectangle in UI space (scales that mirror are read as their size).
    Rect WorldRect() const;
    // A rectangle of this node's own space in UI space, and back, read the same way as WorldRect.
    Rect TransformRect(const Rect& local) const;
    Rect InverseTransformRect(const Rect& world) const;
    bool ContainsWorldPoint(Vector2 world) const;

    // The RectTransform of the parent object; nullptr for a root node.
    RectTransform* ParentRect() const;
    // Moves the node, last, under `parent` (nullptr: to the roots); with keepWorldPosition its pivot
    // stays where it is on screen. False, with the scene's error, when the move is refused.
    bool SetParent(SceneObject* parent, bool keepWorldPosition = false);
    size_t SiblingIndex() const;
    // Clamped to the last place. Sibling order is drawing order: later siblings draw on top.
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
            .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
            .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
            .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
            .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
            .Property("scale", &RectTransform::LocalScale, &RectTransform::SetLocalScale);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRebuilder;

    // This node's rectangle in its own space, with where its pivot is in UI space and its lossy scale.
    struct Frame {
        Rect rect;
        Vector2 origin;
        Vector2 scale;
    };
    Frame ComputeFrame() const;
    static Rect MapToWorld(const Frame& frame, const Rect& local);
    bool IsScreenRoot() const;
    // The point between the anchors that the pivot picks, in the parent's own space.
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentLocalRect() const;
    void MarkSizeChanged();
    void MarkParentLayout() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    bool layoutQueued_ = false;
};

}  // namespace platform
