/*
 * Checks when a render target may leave its picture untouched because a frame repeats the last one
 * drawn. The tests paint white over the picture between two frames: white that remains proves the
 * second frame was skipped, and white that is gone proves it was drawn. The last test covers a
 * target without skipping, which draws each call at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/material_look.h"
#include "platform/render/render_target.h"

using namespace platform;

namespace {

constexpr WindowSize kPictureSize{40, 30};

// Returns a new bitmap at each call, so two results can hold equal pixels and still be different
// objects.
std::shared_ptr<Bitmap> FlatBitmap(Color color) {
    auto bitmap = Bitmap::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) bitmap->SetPixel(x, y, color);
    }
    return bitmap;
}

// What one frame draws: a cleared picture, a clipped fill, a tinted bitmap and two triangles.
struct SkippedScene {
    std::shared_ptr<Bitmap> bitmap = FlatBitmap(Color::White());
    MaterialLook look{"gray", MaterialLook::Kind::Grayscale};
    Color tint{0, 1, 0, 1};
    // Covers x 20 to 28 and y 10 to 18, so the pixel at 25, 15 that the tests read lies inside it.
    Rect destination{20, 10, 8, 8};

    void Draw(RenderTarget& target) const {
        target.Clear(Color::Black());
        target.SetClip(Rect{0, 0, 30, 30});
        target.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
        target.SetClip(std::nullopt);
        target.DrawBitmap(bitmap, {0, 0, 4, 4}, destination, tint);
        const TextureVertex corners[] = {{{0, 20}, {0, 0}}, {{10, 20}, {1, 0}}, {{0, 30}, {0, 1}}};
        // The look is passed by address, so a change made in place leaves the pointer the same and
        // has to be noticed in another way.
        target.DrawTriangles(bitmap, corners, &look);
    }
};

class FrameSkipping : public testing::Test {
protected:
    FrameSkipping() { target_->SetSkipUnchangedFrames(true); }

    // Returns what EndFrame reports: true when the frame was drawn, false when it was skipped.
    bool Frame(const SkippedScene& scene) {
        target_->BeginFrame();
        scene.Draw(*target_);
        return target_->EndFrame();
    }
    // Drawn outside a frame, so straight onto the picture: a frame that draws nothing leaves it there.
    void Scribble() { target_->FillRect({0, 0, 40, 30}, Color::White()); }

    std::unique_ptr<RenderTarget> target_ = RenderTarget::CreateOffscreen(kPictureSize);
};

TEST_F(FrameSkipping, AFrameLikeTheLastOneDrawnLeavesThePictureAsItIs) {
    const SkippedScene scene;
    EXPECT_TRUE(Frame(scene));
    Scribble();
    EXPECT_FALSE(Frame(scene));
    // White is left from Scribble; a drawn frame would have put the green tint here.
    EXPECT_EQ(target_->ReadPixels()->PixelAt(25, 15), Color::White());
}

TEST_F(FrameSkipping, AChangedFrameIsDrawnWholeAsAPlainTargetDrawsIt) {
    struct Case {
        std::string change;
        std::function<void(SkippedScene&)> apply;
    };
    // The last two changes need not alter a single pixel. They still count, because a different
    // bitmap object or a raised revision may mean other contents.
    const Case cases[] = {
        {"tint", [](SkippedScene& scene) { scene.tint = {0, 0, 1, 1}; }},
        {"place", [](SkippedScene& scene) { scene.destination.x += 1; }},
        {"a new bitmap with the same pixels", [](SkippedScene& scene) { scene.bitmap = FlatBitmap(Color::White()); }},
        {"the look changed in place", [](SkippedScene& scene) { ++scene.look.revision; }},
    };
    for (const Case& each : cases) {
        SkippedScene scene;
        // The target is shared by all cases, so this frame follows the last one of the case
        // before. It is drawn because the new scene brings its own bitmap.
        ASSERT_TRUE(Frame(scene)) << each.change;
        each.apply(scene);
        // White over the whole picture makes a pixel that the changed frame fails to redraw differ
        // from the plain target's.
        Scribble();
        EXPECT_TRUE(Frame(scene)) << each.change;
        const auto plain = RenderTarget::CreateOffscreen(kPictureSize);
        plain->BeginFrame();
        scene.Draw(*plain);
        const auto expected = plain->ReadPixels();
        const auto actual = target_->ReadPixels();
        for (int y = 0; y < kPictureSize.height; ++y) {
            for (int x = 0; x < kPictureSize.width; ++x) ASSERT_EQ(actual->PixelAt(x, y), expected->PixelAt(x, y)) << each.change << " at " << x << "," << y;
        }
    }
}

TEST_F(FrameSkipping, AForcedRedrawDrawsAnUnchangedFrame) {
    const SkippedScene scene;
    EXPECT_TRUE(Frame(scene));
    // Asked for before the next frame begins, and used up by it: the frame after that is skipped
    // again.
    target_->ForceRedraw();
    Scribble();
    EXPECT_TRUE(Frame(scene));
    // The white bitmap multiplied by the green tint gives pure green.
    EXPECT_EQ(target_->ReadPixels()->PixelAt(25, 15), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(Frame(scene));
}

TEST(PlainTarget, DrawsEveryFrameAsItsCallsCome) {
    const auto target = RenderTarget::CreateOffscreen(kPictureSize);
    const SkippedScene scene;
    target->BeginFrame();
    scene.Draw(*target);
    // Read before EndFrame on purpose: without skipping, the calls reach the picture as they are
    // made.
    EXPECT_EQ(target->ReadPixels()->PixelAt(25, 15), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(target->EndFrame());
}

}  // namespace
