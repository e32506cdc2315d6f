/*
 * Checks the test driver itself: clicking and dragging nodes by path, stepping virtual time and
 * taking screenshots. Most tests act on a demo screen that the fixture creates from a template,
 * and some add canvases of their own to cover it or to scroll. The driver's effect is read back
 * from listeners, widget values, the clock or the saved picture, and its complaints from the
 * captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/render/bitmap.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "support/temporary_folder.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

class Driver : public UiFixture {
protected:
    // The base fixture is constructed first, so the loop and the UI system exist when the panel is
    // created. No template folder is set here, so the one in force must hold "Demo/DemoPanel".
    Driver() : screen_(*UiTemplates::Find("Demo/DemoPanel")->Instantiate(nullptr)) {}

    SceneObject& screen_;
};

TEST_F(Driver, ClickingANodeByPathClicksItsButton) {
    int clicks = 0;
    FindNode(screen_, "Panel/OkButton")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The driver's path begins with the root object's name, DemoScreen, while FindNode starts
    // below that root.
    EXPECT_TRUE(driver_->ClickNode("DemoScreen/Panel/OkButton"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Driver, AClickOnACoveredNodeLandsElsewhereAndSaysWhere) {
    SceneObject& cover = MakeCanvas("Cover", 100);
    // Stretching makes the zero-sized image fill the canvas, whose sorting order of 100 puts it in
    // front of the demo screen. The click is therefore taken by the sheet, and the driver reports
    // failure.
    MakeImageNode("Sheet", cover, {0, 0}, {0, 0}).GetComponent<RectTransform>()->StretchOverParent();
    int clicks = 0;
    FindNode(screen_, "Panel/OkButton")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ScopedLogCapture log;
    EXPECT_FALSE(driver_->ClickNode("DemoScreen/Panel/OkButton"));
    EXPECT_TRUE(log.Contains("landed on \"Cover/Sheet\""));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Driver, ClickingAMissingNodeFails) {
    ScopedLogCapture log;
    EXPECT_FALSE(driver_->ClickNode("DemoScreen/Panel/Nothing"));
    EXPECT_TRUE(log.Contains("No active UI node \"DemoScreen/Panel/Nothing\""));
}

TEST_F(Driver, DraggingTheSliderAcrossMovesItToTheEnd) {
    const RectTransform& track = *FindNode(screen_, "Panel/VolumeSlider/HandleArea")->GetComponent<RectTransform>();
    const Rect area = track.WorldRect();
    const Vector2 from = ui_->UiToScreen({area.x + area.width * 0.2f, area.Center().y});
    // The drag ends 50 units past the track, so the value has to stop at its maximum of 10 and not
    // run on with the pointer.
    const Vector2 to = ui_->UiToScreen({area.XMax() + 50, area.Center().y});
    driver_->Drag(from, to, 5);
    EXPECT_EQ(FindNode(screen_, "Panel/VolumeSlider")->GetComponent<Slider>()->Value(), 10);
}

TEST_F(Driver, DraggingAScrollViewByPathScrollsItsContent) {
    SceneObject& canvas = MakeCanvas("Lists", 10);
    SceneObject& viewport = MakeImageNode("Scroll", canvas, {0, 0}, {400, 600});
    viewport.AddComponent<RectMask>();
    RectTransform& content = CreateUiNode("Content", &viewport);
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 2000});
    ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // With inertia the content could glide on after the release and blur the distance checked
    // below.
    scroll.SetInertia(false);

    // The offset counts downwards, so -300 drags up and the content's y grows. Ten steps of 30
    // with the first one spent on starting leave 9 * 30 = 270, well within the 2000 - 600 = 1400
    // units there are to scroll.
    EXPECT_TRUE(driver_->DragNode("Lists/Scroll", {0, -300}));
    // The first of the ten steps only starts the drag.
    EXPECT_NEAR(content.AnchoredPosition().y, 270, 1);
    ScopedLogCapture log;
    EXPECT_FALSE(driver_->DragNode("Lists/Nothing", {0, -300}));
    EXPECT_TRUE(log.Contains("No active UI node \"Lists/Nothing\" to drag"));
}

TEST_F(Driver, TimePassesInWholeFramesOnTheVirtualClock) {
    const int64_t before = loop_.GetClock().FrameCount();
    driver_->AdvanceSeconds(0.5);
    // Half a second at 60 frames a second is 30 frames. The frames are counted as a difference but
    // the time is compared from zero, so no time may pass before this test's own step.
    EXPECT_EQ(loop_.GetClock().FrameCount() - before, 30);
    EXPECT_NEAR(loop_.GetClock().UnscaledTime(), 0.5, 1e-6);
}

TEST_F(Driver, AScreenshotIsThePictureOfTheUi) {
    const test_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "screenshot.png";
    ASSERT_TRUE(driver_->TakeScreenshot(file));
    const auto picture = Bitmap::Load(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 1920);
    // PNG keeps colours exactly, so the pixel near the corner can be compared without a tolerance.
    EXPECT_EQ(picture->PixelAt(5, 5), *Color::FromHex("#1E2A3A"));
}

}  // namespace
