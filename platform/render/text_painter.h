#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/color.h"
#include "platform/render/text_style.h"
#include "platform/render/vector2.h"
#include "platform/text/font.h"

namespace platform {

// What to draw and how: the text, whether its colour tags are read, the size in pixels, the colour of
// untagged runs, the wrap width (none: lines end only at line feeds), the line spacing factor, the
// alignment (only its column matters here: it aligns the lines within the block) and the most lines
// to keep.
struct TextDrawing {
    std::string text;
    bool richText = true;
    int fontSize = 32;
    Color color = Color::White();
    std::optional<float> wrapWidth;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::optional<size_t> maxLines;

    friend bool operator==(const TextDrawing&, const TextDrawing&) = default;
};

// A drawn text block: its bitmap (none for an empty text) and the block's size in pixels.
struct PaintedText {
    std::shared_ptr<const Bitmap> bitmap;
    Vector2 size;
    size_t lineCount = 0;
};

// Lays texts out and draws them with SDL_ttf. A font that cannot be opened at the size draws nothing
// and measures zero, with the reason logged. Main thread only.
class TextPainter {
public:
    // The block's size, without drawing it.
    static Vector2 Measure(Font& font, const TextDrawing& drawing);
    static PaintedText Paint(Font& font, const TextDrawing& drawing);
    // The height of one line at this size and spacing.
    static float LineHeight(Font& font, int fontSize, float lineSpacing);
};

}  // namespace platform
