/*
 * Checks TextPainter with the current font: wrapping, tags, colours and the line limit. As glyph
 * sizes depend on that font, the tests compare measurements with each other and don't expect fixed
 * numbers of pixels.
 */
#include <gtest/gtest.h>

#include "platform/render/text_fonts.h"
#include "platform/render/text_painter.h"

using namespace platform;

namespace {

class TextPainting : public testing::Test {
protected:
    // Sets only text and size, so each test changes just the fields it is about.
    TextDrawing Drawing(const char* text) const {
        TextDrawing drawing;
        drawing.text = text;
        drawing.fontSize = 30;
        return drawing;
    }

    std::shared_ptr<Font> font_ = TextFonts::Current();
};

TEST_F(TextPainting, WrappingMakesTheBlockNarrowerAndTaller) {
    ASSERT_NE(font_, nullptr);
    TextDrawing drawing = Drawing("a line long enough to wrap twice or more");
    const Vector2 unwrapped = TextPainter::Measure(*font_, drawing);
    // A third of the width needs at least three lines, hence the factor of 3 in the height below.
    drawing.wrapWidth = unwrapped.x / 3;
    const Vector2 wrapped = TextPainter::Measure(*font_, drawing);
    EXPECT_LE(wrapped.x, unwrapped.x / 3);
    EXPECT_GE(wrapped.y, unwrapped.y * 3);
}

TEST_F(TextPainting, PlainModeShowsTagsAsText) {
    TextDrawing rich = Drawing("<color=#FF0000>red</color>");
    TextDrawing plain = rich;
    plain.richText = false;
    // As plain text 26 characters are shown instead of 3, so twice the width is a cautious bound.
    EXPECT_GT(TextPainter::Measure(*font_, plain).x, TextPainter::Measure(*font_, rich).x * 2);
}

TEST_F(TextPainting, TaggedRunsAreDrawnInTheirColour) {
    TextDrawing drawing = Drawing("<color=#FF0000>WWWW</color>");
    // The base colour is blue, so a tagged run that wrongly used it would show up as blue pixels.
    drawing.color = {0, 0, 1, 1};
    const PaintedText painted = TextPainter::Paint(*font_, drawing);
    ASSERT_NE(painted.bitmap, nullptr);
    bool red = false;
    bool blue = false;
    for (int y = 0; y < painted.bitmap->Height(); ++y) {
        for (int x = 0; x < painted.bitmap->Width(); ++x) {
            const Color pixel = painted.bitmap->PixelAt(x, y);
            // Soft glyph edges are skipped; only nearly opaque pixels tell the colour reliably.
            if (pixel.a < 0.9f) continue;
            red = red || (pixel.r > 0.9f && pixel.b < 0.1f);
            blue = blue || pixel.b > 0.9f;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_FALSE(blue);
}

TEST_F(TextPainting, MaxLinesCutsTheBlock) {
    TextDrawing drawing = Drawing("one\ntwo\nthree");
    const PaintedText all = TextPainter::Paint(*font_, drawing);
    drawing.maxLines = 2;
    const PaintedText cut = TextPainter::Paint(*font_, drawing);
    EXPECT_EQ(all.lineCount, 3u);
    EXPECT_EQ(cut.lineCount, 2u);
    EXPECT_LT(cut.size.y, all.size.y);
}

// The bitmap is null rather than empty, so whoever draws a painted block has to check it first.
TEST_F(TextPainting, EmptyTextDrawsNothing) { EXPECT_EQ(TextPainter::Paint(*font_, Drawing("")).bitmap, nullptr); }

}  // namespace
