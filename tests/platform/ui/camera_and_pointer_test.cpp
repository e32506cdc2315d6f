/*
 * Checks when a canvas counts as shown through its render camera, and how the event system tracks
 * the primary press. Both tests work on the UI fixture's system, and the second steps frames
 * through its driver.
 */
#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

class CameraAndPointer : public UiFixture {};

TEST_F(CameraAndPointer, ACanvasShowsWhileItsRenderCameraIsOnOrItHasNone) {
    SceneObject& canvasObject = MakeCanvas("Bound", 5);
    MakeImageNode("Picture", canvasObject, {0, 0}, {200, 200});
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    const Vector2 middle = Canvas::ScreenSize() * 0.5f;
    canvas.SetRenderCamera(&camera);
    EXPECT_TRUE(canvas.IsShown());
    EXPECT_EQ(ui_->Events().RaycastAt(middle), FindNodeInScene("Bound/Picture"));
    camera.SetEnabled(false);
    EXPECT_FALSE(canvas.IsShown());
    EXPECT_EQ(ui_->Events().RaycastAt(middle), nullptr);
    EXPECT_TRUE(BuildDrawList().empty());
    camera.SetEnabled(true);
    // The camera component is enabled again here, so it is its inactive owner alone that hides the
    // canvas.
    camera.Owner().SetActive(false);
    EXPECT_FALSE(canvas.IsShown());
    canvas.SetRenderCamera(nullptr);
    EXPECT_TRUE(canvas.IsShown());
}

TEST_F(CameraAndPointer, ThePrimaryPressCountsForTheFrameItLandsIn) {
    EventSystem& events = ui_->Events();
    EXPECT_FALSE(events.PrimaryPointerPressedThisFrame());
    driver_->PointerDown({100, 200});
    EXPECT_TRUE(events.IsPrimaryPointerHeld());
    EXPECT_EQ(events.PrimaryPressPosition(), ui_->ScreenToUi({100, 200}));
    // A press sent between frames counts as pressed in the next frame and lapses in the one after,
    // while held lasts until the release.
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(events.PrimaryPointerPressedThisFrame());
    // A second finger must not replace the position of the primary press.
    events.PointerDown(7, {300, 300});
    EXPECT_EQ(events.PrimaryPressPosition(), ui_->ScreenToUi({100, 200}));
    driver_->AdvanceFrames(1);
    EXPECT_FALSE(events.PrimaryPointerPressedThisFrame());
    EXPECT_TRUE(events.IsPrimaryPointerHeld());
    driver_->PointerUp({100, 200});
    EXPECT_FALSE(events.IsPrimaryPointerHeld());
    events.PointerUp(7, {300, 300});
    // The mouse pointer with the right button does not count as a primary hold.
    events.PointerDown(UiSystem::kMousePointerId, {10, 10}, PointerButton::Right);
    EXPECT_FALSE(events.IsPrimaryPointerHeld());
}

}  // namespace
