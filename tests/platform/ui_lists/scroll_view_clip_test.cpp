#include <memory>

#include "platform/render/render_target.h"
#include "platform/ui/ui_system.h"
#include "scroll_view_fixture.h"

namespace ui_lists_test {
namespace {

using platform::Color;

// The scroll view drawn offscreen: the viewport is see-through, the content solid red.
class ScrollViewClipTest : public ScrollViewTest {
protected:
    ScrollViewClipTest() {
        viewport->Owner().GetComponent<platform::Image>()->SetColor(Color::Clear());
        content->Owner().AddComponent<platform::Image>().SetColor({1, 0, 0, 1});
    }

    // The pixel at a UI point (y up from the bottom of the 1080 x 1920 screen).
    static Color PixelAt(const platform::Bitmap& frame, Vector2 uiPoint) {
        return frame.PixelAt(static_cast<int>(uiPoint.x), 1920 - static_cast<int>(uiPoint.y));
    }
};

TEST_F(ScrollViewClipTest, TheViewportShowsOnlyTheContentInsideIt) {
    std::unique_ptr<platform::RenderTarget> target = platform::RenderTarget::CreateOffscreen();
    ASSERT_NE(target, nullptr);
    platform::UiSystem ui(loop, *target);
    ui.SetClearColor(Color::Black());
    scroll->SetVerticalNormalizedPosition(0.5f);

    ui.DrawFrame();
    const std::shared_ptr<platform::Bitmap> frame = target->ReadPixels();
    ASSERT_NE(frame, nullptr);

    EXPECT_EQ(PixelAt(*frame, {540, 960}), (Color{1, 0, 0, 1})) << "inside the viewport";
    EXPECT_EQ(PixelAt(*frame, {540, 1300}), Color::Black()) << "above it, where the content also lies";
    EXPECT_EQ(PixelAt(*frame, {540, 600}), Color::Black()) << "below it";
}

}  // namespace
}  // namespace ui_lists_test
