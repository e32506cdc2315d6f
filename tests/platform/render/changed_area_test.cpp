/*
 * Checks that redrawing only the changed part of a frame gives the same pixels as drawing it
 * whole. A scene is drawn twice, with one change between, onto a target that skips unchanged parts
 * and onto a plain one, and the two pictures are compared byte by byte. Further tests cover
 * drawing done between frames and the set of rectangles that makes up the redrawn area.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/redraw_area.h"
#include "platform/render/render_target.h"

using namespace platform;

namespace {

constexpr WindowSize kSize{96, 64};
const PixelRect kWhole{0, 0, kSize.width, kSize.height};

// Makes a small bitmap whose colour changes across x and y and whose alpha runs from 0.2 to 0.95.
// At x = 3, y = 2 the alpha step is (3 + 4) % 6 = 1, giving 0.35. As no pixel is opaque, a part
// drawn twice or over uncleared pixels shows up as a different colour.
std::shared_ptr<Bitmap> Soft(float hue) {
    auto bitmap = Bitmap::Create(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) bitmap->SetPixel(x, y, {hue, x / 6.0f, y / 4.0f, 0.2f + 0.15f * static_cast<float>((x + 2 * y) % 6)});
    }
    return bitmap;
}

// The parts of a frame, each an item of its own; a case changes one of them between two frames.
struct Scene {
    std::shared_ptr<Bitmap> sprite = Soft(0.7f);
    // The edges fall between pixels: x runs from 10.3 to 31.8, so pixels 10 and 31 are only partly
    // covered and still belong to the area that changes.
    Rect spriteAt{10.3f, 6.6f, 21.5f, 15.2f};
    Color fill{0.9f, 0.2f, 0.1f, 0.6f};
    Rect fillAt{40, 30, 20, 12};
    std::optional<Rect> fillClip;
    Vector2 triangleTip{80, 10};
    bool fillBeforeSprite = false;
    bool clears = true;
    // A mark drawn after clearing, before the first item.
    bool marked = false;

    // The item keys are addresses of the scene's own fields. They stay the same from frame to
    // frame only while the same Scene object is drawn and changed in place; a copy would have
    // other keys.
    void Draw(RenderTarget& target) const {
        if (clears) target.Clear({0.1f, 0.1f, 0.15f, 1});
        if (marked) target.FillRect({2, 50, 6, 6}, {1, 1, 0, 0.5f});
        const auto drawSprite = [&] {
            target.BeginItem(&sprite);
            target.DrawBitmap(sprite, {0, 0, 7, 5}, spriteAt, {1, 1, 1, 0.8f});
        };
        const auto drawFill = [&] {
            target.BeginItem(&fill);
            target.SetClip(fillClip);
            target.FillRect(fillAt, fill);
            // Without this the clip would also cut the triangle and the last bitmap.
            target.SetClip(std::nullopt);
        };
        // Both orders issue the same calls under the same keys, so only the order tells the two
        // frames apart.
        if (fillBeforeSprite) drawFill();
        drawSprite();
        if (!fillBeforeSprite) drawFill();
        target.BeginItem(&triangleTip);
        const TextureVertex corners[] = {{{62, 50}, {0, 1}}, {triangleTip, {1, 0}}, {{90, 60}, {1, 1}}};
        target.DrawTriangles(sprite, corners);
        // The last bitmap is drawn under a null key, apart from the items above.
        target.BeginItem(nullptr);
        target.DrawBitmap(sprite, {0, 0, 7, 5}, {70, 2, 14, 10}, {0.5f, 1, 1, 0.9f});
    }
};

// Returns the first differing pixel as "x,y", or an empty text when the pictures match, so a
// failed comparison prints where to look.
std::string FirstDifference(const Bitmap& actual, const Bitmap& expected) {
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            // Rows are found with each surface's own pitch, since a row may be padded beyond its 4
            // bytes per pixel.
            const auto* a = static_cast<const uint8_t*>(actual.Surface()->pixels) + y * actual.Surface()->pitch + x * 4;
            const auto* e = static_cast<const uint8_t*>(expected.Surface()->pixels) + y * expected.Surface()->pitch + x * 4;
            if (std::memcmp(a, e, 4) != 0) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

struct FrameChange {
    std::string name;
    std::function<void(Scene&)> apply;
    // Whether the changed frame can be drawn again only in part.
    bool inPart = true;
    // Applied to both targets; when false, neither keeps stretched copies of bitmaps.
    bool keepsStretchedCopies = true;
};

// GoogleTest finds this function by its name and signature and uses it to print a failing
// parameter.
void PrintTo(const FrameChange& change, std::ostream* out) { *out << change.name; }

class ChangedFrames : public testing::TestWithParam<FrameChange> {};

// The second frame is drawn again only where it changed, over the first one's picture, and shows the
// picture a target drawing both frames whole shows.
TEST_P(ChangedFrames, RedrawnInPartShowTheWholeFramesPicture) {
    const FrameChange& change = GetParam();
    const auto target = RenderTarget::CreateOffscreen(kSize);
    target->SetSkipUnchangedFrames(true);
    target->SetKeepStretchedCopies(change.keepsStretchedCopies);
    const auto plain = RenderTarget::CreateOffscreen(kSize);
    // Both targets must stretch bitmaps in the same way, or the pictures could differ for a reason
    // that has nothing to do with partial redrawing.
    plain->SetKeepStretchedCopies(change.keepsStretchedCopies);
    Scene scene;
    const auto frame = [&] {
        plain->BeginFrame();
        scene.Draw(*plain);
        plain->EndFrame();
        target->BeginFrame();
        scene.Draw(*target);
        // The result says whether the target drew the frame, which must be true both for the first
        // frame and for the changed one.
        return target->EndFrame();
    };
    ASSERT_TRUE(frame());
    change.apply(scene);
    ASSERT_TRUE(frame());
    // A full redraw is reported as a single rectangle covering the target, here 0, 0, 96, 64.
    const bool whole = target->RedrawnArea() == std::vector<PixelRect>{kWhole};
    EXPECT_EQ(whole, !change.inPart);
    EXPECT_EQ(FirstDifference(*target->ReadPixels(), *plain->ReadPixels()), "");
}

// The places are chosen so that items meet or stay apart. The fill normally ends at x = 60, left
// of the triangle that starts at 62; a width of 38 takes it to 78, into the triangle. The fill
// moved to 20, 10 lies inside the stretched sprite. The trailing values in the last two cases set
// inPart and then keepsStretchedCopies. Without clearing, the second frame blends over the first,
// so no part of it can be left out.
INSTANTIATE_TEST_SUITE_P(
    EachChange, ChangedFrames,
    testing::Values(FrameChange{"StretchedBitmapMoved", [](Scene& scene) { scene.spriteAt.x += 3.7f; }},
                    FrameChange{"FillRecoloured", [](Scene& scene) { scene.fill = {0.1f, 0.9f, 0.3f, 0.4f}; }},
                    FrameChange{"FillClipped", [](Scene& scene) { scene.fillClip = Rect{45.5f, 28, 9, 30}; }},
                    // The fill grows into the triangle, which is then drawn again whole, not cut.
                    FrameChange{"FillReachesATriangle", [](Scene& scene) { scene.fillAt.width = 38; }},
                    FrameChange{"TriangleMoved", [](Scene& scene) { scene.triangleTip.y += 5; }},
                    FrameChange{"CallAddedAfterClearing", [](Scene& scene) { scene.marked = true; }},
                    FrameChange{"ItemsReordered", [](Scene& scene) { scene.fillBeforeSprite = true; }},
                    FrameChange{"BitmapStretchedByTheRenderer", [](Scene& scene) { scene.fillAt = {20, 10, 10, 10}; }, true, false},
                    FrameChange{"NoClearingShowsWhatIsUnder", [](Scene& scene) { scene.clears = false; }, false}),
    [](const testing::TestParamInfo<FrameChange>& info) { return info.param.name; });

TEST(ChangedFrames, DrawingOntoThePictureBetweenFramesDrawsTheNextChangedFrameWhole) {
    const auto target = RenderTarget::CreateOffscreen(kSize);
    target->SetSkipUnchangedFrames(true);
    Scene scene;
    target->BeginFrame();
    scene.Draw(*target);
    target->EndFrame();
    // Outside a frame this goes straight onto the picture, which then no longer matches the last
    // recorded frame. Redrawing only the fill would leave white everywhere else.
    target->FillRect({0, 0, 96, 64}, Color::White());
    scene.fill = Color::Black();
    target->BeginFrame();
    scene.Draw(*target);
    target->EndFrame();
    EXPECT_EQ(target->RedrawnArea(), std::vector<PixelRect>{kWhole});
}

// Rectangles that overlap become one; the area never holds two that overlap.
TEST(RedrawArea, KeepsItsRectanglesApart) {
    struct Case {
        std::string name;
        std::vector<PixelRect> added;
        std::vector<PixelRect> expected;
    };
    // In the third case the last rectangle spans x 8 to 22 and overlaps both 0 to 10 and 20 to 30,
    // so all three become one of 30 by 10.
    const Case cases[] = {
        {"Apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"Overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"TheUnionReachesAThird", {{0, 0, 10, 10}, {20, 0, 10, 10}, {8, 0, 14, 4}}, {{0, 0, 30, 10}}},
        {"EmptyAddsNothing", {{0, 0, 0, 10}}, {}},
    };
    for (const Case& each : cases) {
        RedrawArea area;
        for (const PixelRect& rect : each.added) area.Add(rect);
        EXPECT_EQ(area.Rects(), each.expected) << each.name;
    }
    RedrawArea crowded;
    // Adds one rectangle more than the limit, each 1 wide with gaps of 2, so none overlap. Passing
    // the limit merges them all into their bounding box: with a limit of 4 the fifth would start
    // at 12 and the box would be 13 wide.
    for (int i = 0; i <= static_cast<int>(RedrawArea::kMostRects); ++i) crowded.Add({i * 3, 0, 1, 1});
    EXPECT_EQ(crowded.Rects(), (std::vector<PixelRect>{{0, 0, 3 * static_cast<int>(RedrawArea::kMostRects) + 1, 1}}));
}

}  // namespace
