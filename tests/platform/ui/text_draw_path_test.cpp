/*
 * Checks the two ways a Text can be drawn: directly, or from a glyph cache once its string keeps
 * changing. One test follows the moment of the switch across frames, since strings count when they
 * are drawn and not when they are set. The other draws the same string both ways in one picture
 * and compares the pixels. Both need fonts to be loaded and say so first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/text_fonts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_draw_path.h"
#include "platform/ui/ui_node.h"
#include "ui_fixture.h"

namespace platform {
namespace {

constexpr double kDrawPathFrame = 1.0 / 60;

class TextDrawPath : public UiFixture {
protected:
    // Size, font size and alignment are the same for each text made here, so two of them with
    // equal strings differ just in position.
    Text& MakeText(SceneObject& canvas, const char* name, Vector2 position) {
        RectTransform& rect = CreateUiNode(name, &canvas);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({300, 60});
        Text& text = rect.Owner().AddComponent<Text>();
        text.SetFontSize(34);
        text.SetAlignment(TextAnchor::MiddleCenter);
        return text;
    }
    void Frame() { loop_.RunFrames(1, kDrawPathFrame); }
};

TEST_F(TextDrawPath, ATextMovesToTheGlyphCacheOnlyOnceItsStringKeepsChanging) {
    ASSERT_NE(TextFonts::Current(), nullptr);
    SceneObject& canvas = MakeCanvas("Canvas");
    Text& text = MakeText(canvas, "Counter", {0, 0});
    text.SetText("1");
    Frame();
    EXPECT_FALSE(DrawsFromGlyphCache(text));
    // Colour and size changes are not new strings.
    text.SetColor({1, 0, 0, 1});
    Frame();
    text.SetFontSize(30);
    Frame();
    EXPECT_FALSE(DrawsFromGlyphCache(text));
    text.SetText("2");
    Frame();
    EXPECT_FALSE(DrawsFromGlyphCache(text));
    // The third different string to be drawn tips the text over: "1" and "2" were still drawn
    // directly. Three strings set between two frames, as further down, count as one.
    text.SetText("3");
    Frame();
    EXPECT_TRUE(DrawsFromGlyphCache(text));
    // A string set while the text is not drawn counts once it is drawn.
    Text& quiet = MakeText(canvas, "Quiet", {0, 200});
    quiet.SetText("a");
    quiet.SetText("b");
    quiet.SetText("c");
    Frame();
    EXPECT_FALSE(DrawsFromGlyphCache(quiet));
}

TEST_F(TextDrawPath, BothPathsShowTheSamePixels) {
    ASSERT_NE(TextFonts::Current(), nullptr);
    SceneObject& canvas = MakeCanvas("Canvas");
    Text& steady = MakeText(canvas, "Steady", {-200, 300});
    Text& counter = MakeText(canvas, "Counter", {200, 300});
    steady.SetText("98765 +12");
    // Three drawn strings move the counter to the cache, and the last one equals the steady text.
    // That one keeps its single string over the same three frames and stays on the direct path.
    for (const char* step : {"1", "2", "98765 +12"}) {
        counter.SetText(step);
        Frame();
    }
    ASSERT_FALSE(DrawsFromGlyphCache(steady));
    ASSERT_TRUE(DrawsFromGlyphCache(counter));
    const auto picture = target_->ReadPixels();
    ASSERT_NE(picture, nullptr);
    // The two rectangles are 400 pixels apart on the same row.
    const Rect shown = steady.GetRectTransform()->TransformRect(steady.GetRectTransform()->LocalRect());
    const int left = static_cast<int>(std::floor(shown.x));
    // World y grows upwards and bitmap rows count downwards. The steady text's rectangle reaches
    // up to 1290, so its first row is 1920 - 1290 = 630.
    const int top = picture->Height() - static_cast<int>(std::ceil(shown.YMax()));
    int largest = 0;
    int inked = 0;
    for (int y = top; y < top + static_cast<int>(shown.height); ++y) {
        for (int x = left; x < left + static_cast<int>(shown.width); ++x) {
            const Color a = picture->PixelAt(x, y);
            const Color b = picture->PixelAt(x + 400, y);
            // Counts bright pixels, so that two blank areas cannot pass as equal.
            if (a.r > 0.5f) ++inked;
            for (const auto [p, q] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}}) {
                largest = std::max(largest, std::abs(Color::ToByte(p) - Color::ToByte(q)));
            }
        }
    }
    EXPECT_GT(inked, 50);
    // Up to two steps of a byte per colour channel are allowed; alpha is not compared.
    EXPECT_LE(largest, 2);
}

}  // namespace
}  // namespace platform
