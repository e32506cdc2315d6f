/*
 * Flattens the visible UI into a list of graphics in drawing order, then finds touches by reading
 * that list backwards. Each root canvas or canvas with its own sorting starts a batch; the batches
 * are sorted and walked one after another into a shared list. The walk carries the group effect
 * and the clip down the tree, so each item holds everything a hit test needs from its ancestors.
 */
#include "platform/ui/draw_list.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// Sibling indices from the scene root down: comparing two gives hierarchy order.
std::vector<size_t> HierarchyPosition(const SceneObject& object) {
    std::vector<size_t> position;
    const SceneObject* node = &object;
    for (; node->Parent(); node = node->Parent()) position.push_back(node->SiblingIndex());
    const auto roots = node->Manager().RootObjects();
    // The loop stops at the root object, whose place among the scene's roots becomes the first
    // number: the third child of the first child of the second root gives {1, 0, 2}.
    position.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), node) - roots.begin()));
    std::reverse(position.begin(), position.end());
    return position;
}

// Returns the clip unchanged unless the object has an enabled mask and a rect.
std::optional<Rect> Narrowed(const std::optional<Rect>& clip, const SceneObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!mask || !mask->Enabled() || !rect) return clip;
    const Rect area = rect->WorldRect();
    if (!clip) return area;
    // An empty overlap becomes a zero-sized rect, because an empty optional means no clipping and
    // would show everything.
    return clip->Intersection(area).value_or(Rect{area.x, area.y, 0, 0});
}

// What the masks above `object` (not its own) leave visible.
std::optional<Rect> ClipAbove(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* node = object.Parent(); node; node = node->Parent()) chain.push_back(node);
    std::optional<Rect> clip;
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) clip = Narrowed(clip, **node);
    return clip;
}

class DrawListWalker {
public:
    explicit DrawListWalker(std::vector<DrawItem>& items) : items_(items) {}

    void WalkCanvas(const Canvas& canvas) {
        const SceneObject& object = canvas.Owner();
        // Starts from the parent's effect because Walk applies the canvas object's own groups;
        // starting from the object itself would multiply its alpha twice.
        const GroupEffect above = object.Parent() ? GroupEffectOn(*object.Parent()) : GroupEffect{};
        Walk(object, &object, above, ClipAbove(object));
    }

private:
    // Group and clip are passed by value, so what one branch adds does not leak into its siblings.
    void Walk(const SceneObject& object, const SceneObject* batchRoot, GroupEffect group, std::optional<Rect> clip) {
        if (!object.ActiveSelf()) return;
        if (&object != batchRoot) {
            if (const Canvas* canvas = object.GetComponent<Canvas>()) {
                // A nested canvas with its own sorting has its own batch, so walking it here would
                // list its graphics twice. The batch root is exempt, or its batch would be empty.
                if (!canvas->Enabled() || canvas->OverrideSorting()) return;
            }
        }
        for (const CanvasGroup* canvasGroup : object.GetComponents<CanvasGroup>()) {
            if (canvasGroup->Enabled()) group = canvasGroup->Apply(group);
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            // Uses the incoming clip: a mask on this object narrows only its children.
            if (graphic->IsActiveAndEnabled()) items_.push_back({graphic, group, clip});
        }
        const std::optional<Rect> childClip = Narrowed(clip, object);
        for (const SceneObject* child : object.Children()) Walk(*child, batchRoot, group, childClip);
    }

    std::vector<DrawItem>& items_;
};

}  // namespace

std::vector<DrawItem> BuildDrawList() {
    struct Batch {
        const Canvas* canvas;
        int order;
        std::vector<size_t> position;
    };
    std::vector<Batch> batches;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        if ((canvas->IsRootCanvas() || canvas->OverrideSorting()) && canvas->IsShown()) {
            batches.push_back({canvas, canvas->SortingOrder(), HierarchyPosition(canvas->Owner())});
        }
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.order != b.order) return a.order < b.order;
        // Vectors compare element by element and a prefix sorts first, so a canvas at {0, 1} comes
        // before one nested in it at {0, 1, 0}.
        return a.position < b.position;
    });
    std::vector<DrawItem> items;
    DrawListWalker walker(items);
    for (const Batch& batch : batches) walker.WalkCanvas(*batch.canvas);
    return items;
}

const DrawItem* FindTopHit(const std::vector<DrawItem>& items, Vector2 uiPoint) {
    // Last drawn is on top, so the first match from the end wins. The result points into `items`
    // and lasts only as long as that vector is unchanged.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->graphic->RaycastTarget() || !item->group.blocksRaycasts) continue;
        if (item->clip && !item->clip->Contains(uiPoint)) continue;
        if (item->graphic->IsHitAt(uiPoint)) return &*item;
    }
    return nullptr;
}

}  // namespace platform
