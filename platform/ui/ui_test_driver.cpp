/*
 * Drives a UI from a test by finding nodes by path, turning them into pixels and sending one
 * simulated finger to the event system. Pointer calls act at once, and time moves only in
 * AdvanceFrames, which Drag also uses between its moves.
 */
#include "platform/ui/ui_test_driver.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"

namespace platform {

std::optional<Vector2> UiTestDriver::CenterOf(std::string_view path) const {
    SceneObject* node = FindNodeInScene(path);
    const RectTransform* rect = node ? node->GetComponent<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    // A node changed since the last frame may still have its old rectangle, so pending layouts run
    // before it is read.
    LayoutRebuilder::RebuildDirty();
    return ui_.UiToScreen(rect->WorldRect().Center());
}

SceneObject* UiTestDriver::ActiveNodeAt(std::string_view path, std::string_view action) const {
    SceneObject* node = FindNodeInScene(path);
    if (node && node->ActiveInHierarchy() && node->GetComponent<RectTransform>()) return node;
    Log::Error("No active UI node \"" + std::string(path) + "\" to " + std::string(action));
    return nullptr;
}

bool UiTestDriver::ClickNode(std::string_view path) {
    SceneObject* node = ActiveNodeAt(path, "click");
    if (!node) return false;
    const Vector2 pixel = *CenterOf(path);
    // The hit is looked up before the tap, because click handlers may hide or move nodes. The tap
    // is played even when something else covers the node.
    SceneObject* hit = ui_.Events().RaycastAt(ui_.ScreenToUi(pixel));
    Tap(pixel);
    if (hit && node->IsAncestorOrSelf(*hit)) return true;
    Log::Error("The click on \"" + std::string(path) + "\" landed on " +
               (hit ? "\"" + NodePath(*hit) + "\"" : std::string("nothing")));
    return false;
}

void UiTestDriver::Tap(Vector2 pixel) {
    PointerDown(pixel);
    PointerUp(pixel);
}

void UiTestDriver::PointerDown(Vector2 pixel) { ui_.Events().PointerDown(kFinger, ui_.ScreenToUi(pixel)); }

void UiTestDriver::PointerMove(Vector2 pixel) { ui_.Events().PointerMove(kFinger, ui_.ScreenToUi(pixel)); }

void UiTestDriver::PointerUp(Vector2 pixel) { ui_.Events().PointerUp(kFinger, ui_.ScreenToUi(pixel)); }

void UiTestDriver::Drag(Vector2 from, Vector2 to, int steps) {
    // At least one step, so that the finger reaches `to` before it is lifted. From x 0 to 100 in 4
    // steps it moves to 25, 50, 75 and 100.
    steps = std::max(1, steps);
    PointerDown(from);
    for (int step = 1; step <= steps; ++step) {
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        AdvanceFrames(1);
    }
    PointerUp(to);
}

bool UiTestDriver::DragNode(std::string_view path, Vector2 by, int steps) {
    if (!ActiveNodeAt(path, "drag")) return false;
    const Vector2 from = *CenterOf(path);
    Drag(from, from + by, steps);
    return true;
}

void UiTestDriver::AdvanceFrames(int64_t frames, double frameSeconds) { ui_.Loop().RunFrames(frames, frameSeconds); }

void UiTestDriver::AdvanceSeconds(double seconds) {
    if (seconds <= 0) return;
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The small subtraction keeps a
    // rounding error just above a whole number, such as 30.000000000000004, from adding a frame.
    AdvanceFrames(static_cast<int64_t>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

bool UiTestDriver::TakeScreenshot(const std::filesystem::path& file) {
    ui_.DrawFrame();
    return ui_.Target().SaveScreenshot(file);
}

}  // namespace platform
