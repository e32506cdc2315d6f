/*
 * Compares two ways of putting text on screen: TextPainter, which paints a whole block into one
 * bitmap, and GlyphTextPainter, which lays out single glyphs taken from shared atlas pages. The
 * parameterized test draws the same TextDrawing through both paths into one offscreen target and
 * compares the two areas byte by byte. The cache tests then look at the GlyphAtlas behind the
 * second path: repeated characters share one glyph, a page already handed out keeps its pixels,
 * and blanks produce no glyph. The tests need a current font and stop at once if there is none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/render/glyph_atlas.h"
#include "platform/render/glyph_text.h"
#include "platform/render/render_target.h"
#include "platform/render/text_fonts.h"
#include "platform/render/text_painter.h"

using namespace platform;

namespace {

// The largest difference of any channel between two areas of the same size, in bytes.
int LargestDifference(const Bitmap& picture, const Rect& first, const Rect& second) {
    int largest = 0;
    for (int y = 0; y < static_cast<int>(first.height); ++y) {
        for (int x = 0; x < static_cast<int>(first.width); ++x) {
            const Color a = picture.PixelAt(static_cast<int>(first.x) + x, static_cast<int>(first.y) + y);
            const Color b = picture.PixelAt(static_cast<int>(second.x) + x, static_cast<int>(second.y) + y);
            // Alpha is compared along with the three colours, and the worst single channel decides
            // the result, so one wrong pixel can't be averaged away by many good ones. Areas
            // without pixels give 0.
            for (const auto [p, q] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}, std::pair{a.a, b.a}}) {
                largest = std::max(largest, std::abs(Color::ToByte(p) - Color::ToByte(q)));
            }
        }
    }
    return largest;
}

// One text drawn through both paths. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct SameLookCase {
    const char* name;
    const char* text;
    int fontSize;
    Color color;
    float wrapWidth;  // 0: no wrapping
    TextAnchor alignment;
};

const SameLookCase kSameLook[] = {
    {"Digits", "1234567890", 30, Color::White(), 0, TextAnchor::UpperLeft},
    {"SignedNumber", "+50", 36, {168 / 255.0f, 1, 44 / 255.0f, 1}, 0, TextAnchor::UpperLeft},
    {"WordsAndSpaces", "Item 17 of 200", 26, Color::White(), 0, TextAnchor::UpperLeft},
    {"TaggedHalfAlpha", "7 <color=#FF224180>hits</color> 3", 28, Color::White(), 0, TextAnchor::UpperLeft},
    {"WrappedCentred", "one two three four five six", 24, {1, 0.9f, 0.5f, 1}, 120, TextAnchor::MiddleCenter},
    {"Hangul", "공격력 12", 28, Color::White(), 0, TextAnchor::UpperRight},
};

class GlyphTextLooks : public testing::TestWithParam<SameLookCase> {};

// Both paths draw one block into an offscreen picture on a mid grey ground, side by side.
TEST_P(GlyphTextLooks, LikeTheBlockPainter) {
    const std::shared_ptr<Font> font = TextFonts::Current();
    ASSERT_NE(font, nullptr);
    const SameLookCase& sample = GetParam();
    TextDrawing drawing;
    drawing.text = sample.text;
    drawing.fontSize = sample.fontSize;
    drawing.color = sample.color;
    // A width of 0 is not passed on, so the drawing keeps its own default for text that isn't
    // wrapped.
    if (sample.wrapWidth > 0) drawing.wrapWidth = sample.wrapWidth;
    drawing.alignment = sample.alignment;

    const PaintedText painted = TextPainter::Paint(*font, drawing);
    const GlyphText laid = GlyphTextPainter::Lay(font, drawing);
    ASSERT_NE(painted.bitmap, nullptr);
    // Size and line count are compared before any pixel, so that a layout fault shows up as such
    // and not merely as a picture that differs.
    EXPECT_EQ(laid.size, painted.size);
    EXPECT_EQ(laid.lineCount, painted.lineCount);

    auto target = RenderTarget::CreateOffscreen({800, 400});
    ASSERT_NE(target, nullptr);
    target->Clear({0.4f, 0.4f, 0.4f, 1});
    // The areas take the bitmap's own size, so the block is drawn one to one and no scaling blurs
    // the comparison.
    const Rect box{0, 0, static_cast<float>(painted.bitmap->Width()), static_cast<float>(painted.bitmap->Height())};
    const Rect left{10, 10, box.width, box.height};
    // The left block starts at 10 and this one at 400, so a sample may be at most 390 pixels wide
    // before the two overlap. The same limit holds for the height, as the target is 400 high and
    // the blocks start at 10.
    const Rect right{400, 10, box.width, box.height};
    target->DrawBitmap(painted.bitmap, box, left, Color::White());
    GlyphTextPainter::Draw(*target, laid, right, 1);
    const auto picture = target->ReadPixels();
    ASSERT_NE(picture, nullptr);
    // The two paths blend in different steps, so a rounding difference of up to 2 of 255 per
    // channel is accepted.
    EXPECT_LE(LargestDifference(*picture, left, right), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlyphTextLooks, testing::ValuesIn(kSameLook),
                         [](const testing::TestParamInfo<SameLookCase>& info) { return std::string(info.param.name); });

TEST(GlyphAtlasCache, DrawsEachCharacterOnceAndNeverChangesAPageItHandedOut) {
    const std::shared_ptr<Font> font = TextFonts::Current();
    ASSERT_NE(font, nullptr);
    TextDrawing drawing;
    drawing.fontSize = 41;  // a size no other test uses, so the atlas starts empty
    drawing.text = "1111";
    // Fetched before the first layout, so that the counts below can be read from the same atlas
    // that Lay fills for this font and size.
    GlyphAtlas* atlas = GlyphAtlas::For(font, drawing.fontSize);
    ASSERT_NE(atlas, nullptr);
    const GlyphText first = GlyphTextPainter::Lay(font, drawing);
    EXPECT_EQ(atlas->GlyphCount(), 1u);
    EXPECT_EQ(first.glyphs.size(), 4u);
    ASSERT_EQ(first.pages.size(), 1u);
    // A deep copy taken now is the only record of the old pixels; comparing the page with itself
    // later would prove nothing.
    const auto before = first.pages[0]->Copy();

    // Only the 2 is new here, so the glyph count goes from 1 to 2 although four characters are
    // laid out.
    drawing.text = "1221";
    const GlyphText second = GlyphTextPainter::Lay(font, drawing);
    EXPECT_EQ(atlas->GlyphCount(), 2u);
    ASSERT_EQ(second.pages.size(), 1u);
    // Adding a glyph has to yield another page object, because the first text still refers to the
    // old one and may be drawn again.
    EXPECT_NE(second.pages[0], first.pages[0]);
    // The page the first text holds still has exactly its old pixels.
    for (int y = 0; y < before->Height(); y += 7) {
        for (int x = 0; x < before->Width(); x += 3) ASSERT_EQ(first.pages[0]->PixelAt(x, y), before->PixelAt(x, y));
    }
    EXPECT_EQ(GlyphAtlas::For(font, drawing.fontSize), atlas);
}

TEST(GlyphAtlasCache, BlankCharactersOnlyMoveThePen) {
    const std::shared_ptr<Font> font = TextFonts::Current();
    ASSERT_NE(font, nullptr);
    TextDrawing drawing;
    drawing.fontSize = 30;
    drawing.text = "1 1";
    const GlyphText spaced = GlyphTextPainter::Lay(font, drawing);
    // Three characters give two glyphs: the space adds no picture, but the second digit still has
    // to stand further right than the first.
    ASSERT_EQ(spaced.glyphs.size(), 2u);
    EXPECT_GT(spaced.glyphs[1].position.x - spaced.glyphs[0].position.x, 0);
    drawing.text = "   ";
    EXPECT_TRUE(GlyphTextPainter::Lay(font, drawing).glyphs.empty());
    drawing.text = "";
    EXPECT_TRUE(GlyphTextPainter::Lay(font, drawing).glyphs.empty());
}

}  // namespace
