/*
 * Queues layout work and runs it in passes over the subtree of each queued node. Marking climbs
 * through parents that hold layout groups and queues the topmost one; RebuildDirty later empties
 * the queue, sorts it by depth and rebuilds what no earlier rebuild in the same run has covered.
 * The queue and the flag that blocks marking during a rebuild live in one static state that these
 * calls share.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/ui/layout_hooks.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

struct RebuildState {
    // Held as Refs and not raw pointers, because a node may be destroyed between marking and
    // rebuilding; Get then gives null.
    std::vector<Ref<RectTransform>> queue;
    bool rebuilding = false;
};

RebuildState& State() {
    static RebuildState state;
    return state;
}

bool HasLayoutGroup(const SceneObject& object) { return !HandlersOn<ILayoutGroup>(object).empty(); }

size_t Depth(const SceneObject& object) {
    size_t depth = 0;
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

// A rebuild covers the whole subtree, so a queued node below one already rebuilt needs none of its own.
bool IsBelowAny(const SceneObject& object, const std::vector<const SceneObject*>& tops) {
    const SceneObject* parent = object.Parent();
    return parent &&
           std::any_of(tops.begin(), tops.end(), [parent](const SceneObject* top) { return top->IsAncestorOrSelf(*parent); });
}

void CalculateInputs(SceneObject& object, RectAxis axis) {
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) CalculateInputs(*child, axis);
    }
    for (ILayoutElement* element : HandlersOn<ILayoutElement>(object)) {
        if (axis == RectAxis::Horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void SetLayout(SceneObject& object, RectAxis axis) {
    const auto run = [axis](ILayoutController* controller) {
        if (axis == RectAxis::Horizontal) {
            controller->SetLayoutHorizontal();
        } else {
            controller->SetLayoutVertical();
        }
    };
    const auto controllers = HandlersOn<ILayoutController>(object);
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller)) run(controller);
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(controller)) run(controller);
    }
    // The children come after the node's own controllers, because their layout can depend on the
    // size those have just set.
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) SetLayout(*child, axis);
    }
}

void Rebuild(RectTransform& rect) {
    SceneObject& object = rect.Owner();
    CalculateInputs(object, RectAxis::Horizontal);
    SetLayout(object, RectAxis::Horizontal);
    CalculateInputs(object, RectAxis::Vertical);
    SetLayout(object, RectAxis::Vertical);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RebuildState& state = State();
    if (state.rebuilding) return;
    RectTransform* root = &rect;
    // The climb stops at the first parent without a group: in A > B > C with a group on A but none
    // on B, marking C queues C itself.
    while (RectTransform* parent = root->ParentRect()) {
        if (!HasLayoutGroup(parent->Owner())) break;
        root = parent;
    }
    // The flag keeps a node in the queue at most once, until RebuildDirty clears it.
    if (root->layoutQueued_) return;
    root->layoutQueued_ = true;
    state.queue.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RebuildState& state = State();
    // Restoring the old value, where clearing it would reopen marking too early, lets a forced
    // rebuild run inside another one.
    const bool wasRebuilding = state.rebuilding;
    state.rebuilding = true;
    Rebuild(rect);
    state.rebuilding = wasRebuilding;
}

void LayoutRebuilder::RebuildDirty() {
    RebuildState& state = State();
    if (state.rebuilding || state.queue.empty()) return;
    std::vector<RectTransform*> roots;
    for (const auto& queued : std::exchange(state.queue, {})) {
        if (RectTransform* rect = queued.Get()) {
            // Cleared even for an inactive node, which is dropped here but can then be queued
            // again.
            rect->layoutQueued_ = false;
            if (rect->Owner().ActiveInHierarchy()) roots.push_back(rect);
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](RectTransform* a, RectTransform* b) { return Depth(a->Owner()) < Depth(b->Owner()); });
    std::vector<const SceneObject*> rebuilt;
    for (RectTransform* rect : roots) {
        // This test relies on the shallow-first order: with nodes queued at depths 1 and 3, the
        // deeper one inside the other, the first rebuild already covers the second.
        if (IsBelowAny(rect->Owner(), rebuilt)) continue;
        ForceRebuildLayoutImmediate(*rect);
        rebuilt.push_back(&rect->Owner());
    }
}

bool LayoutRebuilder::IsRebuilding() { return State().rebuilding; }

size_t LayoutRebuilder::PendingCount() { return State().queue.size(); }

}  // namespace platform
