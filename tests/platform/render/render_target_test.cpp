/*
 * Draws into a small offscreen RenderTarget and reads the pixels back to check clearing, filling,
 * tinting, clipping, material looks, the texture cache and screenshots. Most tests follow one
 * path: clear to a known colour, draw, then look at single pixels inside and outside the drawn
 * area. The last part checks which JSON texts MaterialLook accepts.
 */
#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "platform/render/material_look.h"
#include "platform/render/render_target.h"
#include "support/temporary_folder.h"

using namespace platform;

namespace {

constexpr WindowSize kSmall{40, 30};

std::shared_ptr<Bitmap> SolidBitmap(int width, int height, Color color) {
    auto bitmap = Bitmap::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, color);
    }
    return bitmap;
}

// googletest builds a new fixture for each test, so clips, cached textures and pixels don't carry
// over from one test to the next.
class OffscreenTarget : public testing::Test {
protected:
    // Reads back the whole picture for a single pixel, which is fine at this size; a test that
    // needs many pixels should call ReadPixels once and keep the result.
    Color PixelAt(int x, int y) const { return target_->ReadPixels()->PixelAt(x, y); }

    std::unique_ptr<RenderTarget> target_ = RenderTarget::CreateOffscreen(kSmall);
};

TEST_F(OffscreenTarget, ClearsAndFillsAtItsOwnSize) {
    ASSERT_NE(target_, nullptr);
    target_->Clear(Color::Black());
    target_->FillRect({10, 5, 10, 10}, {1, 0, 0, 1});
    const auto pixels = target_->ReadPixels();
    ASSERT_EQ(pixels->Width(), kSmall.width);
    ASSERT_EQ(pixels->Height(), kSmall.height);
    EXPECT_EQ(pixels->PixelAt(12, 7), (Color{1, 0, 0, 1}));
    EXPECT_EQ(pixels->PixelAt(5, 7), Color::Black());
}

TEST_F(OffscreenTarget, TintMultipliesTheBitmap) {
    target_->Clear(Color::Black());
    target_->DrawBitmap(SolidBitmap(4, 4, Color::White()), {0, 0, 4, 4}, {0, 0, 8, 8}, {0, 1, 0, 1});
    // The 4 x 4 bitmap is stretched to 8 x 8, so this point lies well inside it. White times the
    // green tint gives pure green.
    EXPECT_EQ(PixelAt(4, 4), (Color{0, 1, 0, 1}));
}

TEST_F(OffscreenTarget, ClippingDropsWhatFallsOutside) {
    target_->Clear(Color::Black());
    target_->SetClip(Rect{0, 0, 10, 30});
    target_->FillRect({0, 0, 40, 30}, Color::White());
    // An empty optional lifts the clip again.
    target_->SetClip(std::nullopt);
    EXPECT_EQ(PixelAt(5, 5), Color::White());
    EXPECT_EQ(PixelAt(20, 5), Color::Black());
}

TEST_F(OffscreenTarget, AnEmptyClipDropsEverything) {
    target_->Clear(Color::Black());
    // A clip without area is not the same as no clip: it must let nothing through, even at its own
    // corner, which is the pixel checked below.
    target_->SetClip(Rect{10, 10, 0, 0});
    target_->FillRect({0, 0, 40, 30}, Color::White());
    target_->SetClip(std::nullopt);
    EXPECT_EQ(PixelAt(10, 10), Color::Black());
}

TEST_F(OffscreenTarget, GrayscaleLookDrawsLuminance) {
    target_->Clear(Color::Black());
    target_->DrawBitmap(SolidBitmap(4, 4, {1, 0, 0, 1}), {0, 0, 4, 4}, {0, 0, 4, 4}, Color::White(),
                        MaterialLooks::Find(MaterialLooks::kGrayscale));
    const Color pixel = PixelAt(1, 1);
    // Pure red is left with its weight in the luminance sum, 0.299. In bytes that is about 76 of
    // 255, or 0.298, hence the tolerance.
    EXPECT_NEAR(pixel.r, 0.299f, 0.01f);
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.g, pixel.b);
}

TEST_F(OffscreenTarget, ALookRegisteredAgainWithNewContentsDrawsTheNewContents) {
    const auto white = SolidBitmap(4, 4, Color::White());
    const MaterialLook& look = MaterialLooks::Register({"Test_Reregistered", MaterialLook::Kind::Overlay, {1, 0, 0, 1}});
    // The target isn't cleared here, as the opaque bitmap covers whatever was there. This first
    // drawing also gives the target a chance to keep a recoloured picture under the look's name.
    target_->DrawBitmap(white, {0, 0, 4, 4}, {0, 0, 4, 4}, Color::White(), &look);
    EXPECT_EQ(PixelAt(1, 1), (Color{1, 0, 0, 1}));
    MaterialLooks::Register({"Test_Reregistered", MaterialLook::Kind::Overlay, {0, 1, 0, 1}});
    // Same bitmap, areas and name as before, so anything cached by name alone would still come out
    // red.
    target_->DrawBitmap(white, {0, 0, 4, 4}, {0, 0, 4, 4}, Color::White(), MaterialLooks::Find("Test_Reregistered"));
    EXPECT_EQ(PixelAt(1, 1), (Color{0, 1, 0, 1}));
}

TEST_F(OffscreenTarget, TexturesOfReleasedBitmapsAreLetGoAtTheNextFrame) {
    auto kept = SolidBitmap(2, 2, Color::White());
    target_->DrawBitmap(kept, {0, 0, 2, 2}, {0, 0, 2, 2}, Color::White());
    // This bitmap is a temporary that is gone when the statement ends, yet its texture is still
    // counted on the next line. Textures are dropped in BeginFrame, not at the moment their bitmap
    // goes.
    target_->DrawBitmap(SolidBitmap(2, 2, Color::White()), {0, 0, 2, 2}, {0, 0, 2, 2}, Color::White());
    EXPECT_EQ(target_->CachedTextureCount(), 2u);
    target_->BeginFrame();
    EXPECT_EQ(target_->CachedTextureCount(), 1u);
}

TEST_F(OffscreenTarget, ScreenshotIsAPngOfTheDrawing) {
    test_support::TemporaryFolder folder;
    target_->Clear({0, 0, 1, 1});
    ASSERT_TRUE(target_->SaveScreenshot(folder.Path() / "shot.png"));
    const auto loaded = Bitmap::Load(folder.Path() / "shot.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), kSmall.width);
    EXPECT_EQ(loaded->PixelAt(3, 3), (Color{0, 0, 1, 1}));
}

struct LookCase {
    const char* text;
    bool valid;
};

// An overlay needs a colour in hex form, so a colour name is refused. An unknown look and text
// that isn't JSON give an empty result as well.
const LookCase kLookCases[] = {
    {R"({"look": "grayscale"})", true},
    {R"({"look": "overlay", "color": "#FFD70080"})", true},
    {R"({"look": "overlay", "color": "gold"})", false},
    {R"({"look": "sepia"})", false},
    {"not json", false},
};

class MaterialLookParse : public testing::TestWithParam<LookCase> {};

TEST_P(MaterialLookParse, AcceptsTheTwoLooks) {
    EXPECT_EQ(MaterialLook::Parse("Test", GetParam().text).has_value(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaterialLookParse, testing::ValuesIn(kLookCases));

}  // namespace
