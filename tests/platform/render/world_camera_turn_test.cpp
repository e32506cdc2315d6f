/*
 * Draws one small square to the side of the centre of an offscreen target, through a camera at
 * several angles, and reads pixels back to see where it landed. All cases share one target, so
 * each pass clears it before drawing.
 */
#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/world_renderer.h"

namespace {

// A small white square one unit right of the camera, seen through cameras turned by the case's angle.
TEST(WorldCameraTurnTest, ATurnedCameraShowsTheWorldTurnedTheOtherWay) {
    auto pixels = platform::Bitmap::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) pixels->SetPixel(x, y, platform::Color::White());
    }
    const auto square = platform::SpriteFrame::WholeBitmap("square", pixels);
    struct Case {
        float degrees;
        int x;
        int y;
    };
    // Target pixels: centre (100, 100), 50 pixels a unit, y down.
    const Case cases[] = {{0, 150, 100}, {90, 100, 150}, {180, 50, 100}, {-90, 100, 50}};
    auto target = platform::RenderTarget::CreateOffscreen({200, 200});
    ASSERT_NE(target, nullptr);
    for (const Case& c : cases) {
        target->BeginFrame();
        target->Clear(platform::Color::Black());
        const platform::WorldCamera camera{{0, 0}, 50, c.degrees};
        platform::DrawWorldSprite(*target, camera, *square, {1, 0}, 0, {0.2f, 0.2f}, platform::Color::White());
        const auto shown = target->ReadPixels();
        // The square is 0.2 units wide, 10 pixels here, so its middle is probed with about 5
        // pixels of slack on each side.
        EXPECT_EQ(shown->PixelAt(c.x, c.y), platform::Color::White()) << c.degrees;
        EXPECT_EQ(shown->PixelAt(100, 100), platform::Color::Black()) << c.degrees;
        // The point opposite through the centre: at 90 degrees (100, 150) gives (100, 50), where a
        // turn of the wrong sign would put the square.
        const int otherX = 200 - c.x;
        const int otherY = 200 - c.y;
        EXPECT_EQ(shown->PixelAt(otherX, otherY), platform::Color::Black()) << c.degrees << ": not mirrored";
    }
}

}  // namespace
