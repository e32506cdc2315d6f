#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/rect.h"
#include "platform/render/vector2.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"

namespace ui_lists_test {

using platform::Rect;
using platform::RectTransform;
using platform::Vector2;

// Where a node sits inside its parent: from the parent's left and top edges, in UI units.
struct Placement {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const Placement&, const Placement&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Placement& p) {
        return out << "{left " << p.left << ", top " << p.top << ", " << p.width << " x " << p.height << "}";
    }
};

// A headless loop with one full-screen canvas (1080 x 1920 UI units, origin at the lower left).
class ListsTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    ListsTest() {
        platform::Canvas::SetScreenSize({1080, 1920});
        screen = &platform::CreateUiNode("Screen", nullptr);
        screen->Owner().AddComponent<platform::Canvas>();
    }

    // A node of `size`, centred in its parent.
    static RectTransform& Node(const std::string& name, RectTransform& parent, Vector2 size) {
        RectTransform& node = platform::CreateUiNode(name, &parent.Owner());
        node.SetSizeDelta(size);
        return node;
    }

    static Placement PlacementOf(const RectTransform& node) {
        const Rect parent = node.ParentRect()->WorldRect();
        const Rect own = node.WorldRect();
        return {own.x - parent.x, parent.YMax() - own.YMax(), own.width, own.height};
    }

    void Frames(int count) { loop.RunFrames(count, kFrame); }

    platform::GameLoop loop;
    RectTransform* screen = nullptr;
};

}  // namespace ui_lists_test
