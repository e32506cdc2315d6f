#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/color.h"
#include "platform/render/rect.h"
#include "platform/render/render_target.h"
#include "platform/render/text_painter.h"
#include "platform/render/vector2.h"
#include "platform/text/font.h"

namespace platform {

// One cached character placed in a text block: which of the block's pages and pixels it copies, where
// (block pixels, y down from the block's top) and in which colour.
struct PlacedGlyph {
    size_t page = 0;
    Rect source;
    Vector2 position;
    Color color;
};

// A text block laid out as copies of cached characters (GlyphAtlas). It holds the pages it reads, so
// it stays drawable as long as it is kept.
struct GlyphText {
    std::vector<std::shared_ptr<const Bitmap>> pages;
    std::vector<PlacedGlyph> glyphs;
    // The block's size in pixels, as TextPainter measures it.
    Vector2 size;
    size_t lineCount = 0;
};

// Texts drawn from the glyph cache: laid out, wrapped, aligned and coloured exactly as TextPainter
// lays them out, but without rendering a new bitmap. Main thread only.
class GlyphTextPainter {
public:
    static GlyphText Lay(const std::shared_ptr<Font>& font, const TextDrawing& drawing);
    // Copies the characters with the block's box (the block's whole pixels, as TextPainter's bitmap
    // would be) landing on `destination` (target pixels), each tinted by its colour times `alpha`.
    static void Draw(RenderTarget& target, const GlyphText& text, const Rect& destination, float alpha);
};

}  // namespace platform
