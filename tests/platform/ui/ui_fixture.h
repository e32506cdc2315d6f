#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_driver.h"

namespace platform {

inline void PrintTo(Vector2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* out) { *out << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}"; }

// A headless game loop with the UI drawing into an offscreen target at the reference resolution.
class UiFixture : public testing::Test {
protected:
    UiFixture();

    // A root canvas object with the given sorting order.
    SceneObject& MakeCanvas(const char* name, int sortingOrder = 0);
    // A node with a plain image (a raycast target) under `parent`, anchored at the parent's centre.
    SceneObject& MakeImageNode(const char* name, SceneObject& parent, Vector2 position, Vector2 size);

    GameLoop loop_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<UiTestDriver> driver_;
};

}  // namespace platform
