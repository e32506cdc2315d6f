#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/vector2.h"
#include "platform/ui/ui_system.h"

namespace platform {

// Plays a UI like a finger would, for tests: presses go through hit testing exactly as a touch does,
// and time passes on the loop's virtual clock. Points are the target's pixels (y down from the top
// edge), as a touch reports them. Main thread only.
class UiTestDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit UiTestDriver(UiSystem& ui) : ui_(ui) {}

    // A press and release at the middle of the node at `path` (from the scene's roots, as
    // FindNodeInScene). True when the touch landed on that node or one below it; false, with the
    // reason logged, when it landed elsewhere (something covers it) or there is no such active node.
    bool ClickNode(std::string_view path);
    // A press and release at a point.
    void Tap(Vector2 pixel);
    void PointerDown(Vector2 pixel);
    void PointerMove(Vector2 pixel);
    void PointerUp(Vector2 pixel);
    // Down at `from`, `steps` moves to `to` with one frame after each, then up: what a scroll view
    // needs to see a speed.
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    // The same from the middle of the node at `path`, `by` pixels (y down) on: how a test flicks a
    // scroll view. False, with the reason logged, when there is no such active node.
    bool DragNode(std::string_view path, Vector2 by, int steps = 10);
    void PressBackKey() { ui_.PressBackKey(); }

    void AdvanceFrames(int64_t frames, double frameSeconds = kFrameSeconds);
    // Whole frames of kFrameSeconds until at least `seconds` have passed.
    void AdvanceSeconds(double seconds);

    // Draws the UI as it is now and writes it as a PNG; false (logged) when that fails.
    bool TakeScreenshot(const std::filesystem::path& file);
    // The middle of a node's rectangle in target pixels; none when there is no such node.
    std::optional<Vector2> CenterOf(std::string_view path) const;

private:
    static constexpr int kFinger = 0;

    // nullptr, logged as "No active UI node ... to <action>", unless there is an active node at `path`.
    SceneObject* ActiveNodeAt(std::string_view path, std::string_view action) const;

    UiSystem& ui_;
};

}  // namespace platform
