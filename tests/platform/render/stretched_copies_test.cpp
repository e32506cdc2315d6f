/*
 * Checks the copies of stretched bitmaps that a RenderTarget can keep so as not to stretch them
 * again. The first test draws the same case with and without kept copies and demands equal pixels.
 * The second follows the life of a copy over several frames, with and without the skipping of
 * unchanged frames.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/material_look.h"
#include "platform/render/render_target.h"

using namespace platform;

namespace {

constexpr WindowSize kStretchedPictureSize{64, 48};

// A bitmap whose every pixel differs, with soft alpha, so that any change in stretching or blending shows.
std::shared_ptr<Bitmap> Gradient() {
    auto bitmap = Bitmap::Create(7, 5);
    for (int y = 0; y < 5; ++y) {
        // Red tells the columns apart and green the rows. Alpha runs from 0.3 at the top left to
        // 0.3 + 0.1 * 6 = 0.9, so the ground shows through everywhere.
        for (int x = 0; x < 7; ++x) bitmap->SetPixel(x, y, {x / 6.0f, y / 4.0f, 0.5f, 0.3f + 0.1f * static_cast<float>(x % 3 + y)});
    }
    return bitmap;
}

struct StretchCase {
    std::string name;
    Rect source;
    Rect destination;
    Color tint;
    bool grey;
    // The renderer's own scale, as a window's reference resolution gives it.
    float scale = 1;
};

// Draws each case twice, once through kept copies and once stretched by the renderer: the same picture.
TEST(StretchedCopies, GiveThePictureTheRendererStretchesItself) {
    // Handed to DrawBitmap by pointer and never registered, so it has to outlive the drawing.
    const MaterialLook grey{"grey", MaterialLook::Kind::Grayscale};
    const auto bitmap = Gradient();
    const StretchCase cases[] = {
        {"enlarged", {0, 0, 7, 5}, {3, 4, 30, 21}, Color::White(), false},
        {"shrunk at fractions", {1, 1, 5, 4}, {10.6f, 7.3f, 3.4f, 2.9f}, Color::White(), false},
        {"tinted and faded", {0, 0, 7, 5}, {0, 0, 40, 12}, {0.5f, 1, 0.25f, 0.6f}, false},
        {"recoloured", {0, 0, 7, 5}, {20, 20, 17, 17}, Color::White(), true},
        {"past the edges", {0, 0, 7, 5}, {-9, 30, 90, 40}, Color::White(), false},
        {"at half scale", {0, 0, 7, 5}, {5, 5, 41, 33}, Color::White(), false, 0.5f},
        {"at an odd scale", {0, 0, 7, 5}, {3.3f, 1.7f, 57.1f, 44.9f}, {1, 1, 1, 0.8f}, false, 0.37f},
    };
    for (const StretchCase& each : cases) {
        std::shared_ptr<Bitmap> pictures[2];
        for (const bool keep : {true, false}) {
            // A new target for each pass keeps copies and pixels of one pass out of the other.
            auto target = RenderTarget::CreateOffscreen(kStretchedPictureSize);
            target->SetKeepStretchedCopies(keep);
            // Set on the SDL renderer itself, so the size on the target is the destination times
            // this scale: at 0.5 the 41 x 33 area covers 20.5 x 16.5 pixels, which brings in
            // fractions too.
            SDL_RenderSetScale(target->Renderer(), each.scale, each.scale);
            target->Clear({0.2f, 0.3f, 0.4f, 1});
            target->DrawBitmap(bitmap, each.source, each.destination, each.tint, each.grey ? &grey : nullptr);
            // Makes sure that the two passes really took different paths; otherwise equal pictures
            // would prove nothing.
            EXPECT_EQ(target->StretchedCopyCount(), keep ? 1u : 0u) << each.name;
            // The flag serves as the index: 1 holds the picture from the kept copy, 0 the one
            // stretched by the renderer.
            pictures[keep] = target->ReadPixels();
        }
        for (int y = 0; y < kStretchedPictureSize.height; ++y) {
            for (int x = 0; x < kStretchedPictureSize.width; ++x) {
                // No tolerance is given: a kept copy must match to the last bit.
                ASSERT_EQ(pictures[0]->PixelAt(x, y), pictures[1]->PixelAt(x, y)) << each.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(StretchedCopies, AreKeptWhileDrawnEachFrameAndLetGoOnceAFrameGoesWithout) {
    for (const bool skipUnchanged : {false, true}) {
        auto target = RenderTarget::CreateOffscreen(kStretchedPictureSize);
        target->SetSkipUnchangedFrames(skipUnchanged);
        const auto bitmap = Gradient();
        const auto frame = [&](bool drawStretched) {
            target->BeginFrame();
            // Twice the bitmap's size, so this drawing needs a copy; the one after it is 7 x 5
            // like the bitmap and needs none.
            if (drawStretched) target->DrawBitmap(bitmap, {0, 0, 7, 5}, {0, 0, 14, 10}, Color::White());
            target->DrawBitmap(bitmap, {0, 0, 7, 5}, {20, 20, 7, 5}, Color::White());
            return target->EndFrame();
        };
        frame(true);
        frame(true);
        frame(true);
        EXPECT_EQ(target->StretchedCopyCount(), 1u)
            << "one copy for one size, however often drawn, and kept over frames left undrawn; none at the bitmap's own size";
        // The first frame without the stretched drawing differs from the one before. The count is
        // not checked yet, as the copy has to be gone only after the next frame.
        frame(false);
        // A second frame without it, drawn even where unchanged frames are skipped, lets it go.
        target->ForceRedraw();
        frame(false);
        EXPECT_EQ(target->StretchedCopyCount(), 0u) << "skipping unchanged frames: " << skipUnchanged;
    }
}

}  // namespace
