#pragma once

#include <cstddef>

namespace platform {

class RectTransform;

// Runs the layout passes described in layout_hooks.h. Main thread only.
class LayoutRebuilder {
public:
    // Queues a rebuild of the topmost node reached from `rect` through parents holding an enabled
    // layout group. Ignored while a rebuild runs.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout of `rect`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Runs every queued rebuild, shallowest node first; nodes destroyed or inactive meanwhile are
    // skipped. The UI calls it before drawing and before hit testing.
    static void RebuildDirty();
    static bool IsRebuilding();
    static size_t PendingCount();
};

}  // namespace platform
