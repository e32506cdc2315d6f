#pragma once

#include <vector>

#include "platform/render/rich_text.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_painter.h"
#include "platform/render/vector2.h"
#include "platform/text/font.h"

namespace platform {

// A text block broken into lines the way SDL_ttf measures it; both the block painter and the glyph
// cache draw from the same layout, so a text wraps and aligns alike on either path.
struct TextBlockLayout {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Vector2 size;

    // Where a line starts within the block: left for its alignment, top at its row.
    Vector2 LineOrigin(size_t index, TextAnchor alignment) const;
};

// The face of the font at the size (never below 1); nullptr, with the reason logged, when it cannot be opened.
_TTF_Font* OpenTextFace(Font& font, int fontSize);
TextBlockLayout LayOutTextBlock(_TTF_Font* face, const TextDrawing& drawing);

}  // namespace platform
