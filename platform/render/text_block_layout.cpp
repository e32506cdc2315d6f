/*
 * Opens a font face and turns a drawing request into runs, lines and a block size, with SDL_ttf
 * supplying the widths.
 */
#include "platform/render/text_block_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/assets/asset_load_error.h"
#include "platform/core/log.h"
#include "platform/text/ttf_library.h"

namespace platform {
namespace {

constexpr int kSmallestSize = 1;

}  // namespace

Vector2 TextBlockLayout::LineOrigin(size_t index, TextAnchor alignment) const {
    // Rounded to a whole pixel: a 61-pixel line centred in a 100-pixel block starts at 20, from 39
    // * 0.5 = 19.5.
    return {std::round((size.x - lines[index].width) * HorizontalShare(alignment)), lineHeight * static_cast<float>(index)};
}

TTF_Font* OpenTextFace(Font& font, int fontSize) {
    try {
        return font.Face(std::max(kSmallestSize, fontSize));
    } catch (const AssetLoadError& error) {
        Log::Error(std::string("A text cannot be drawn: ") + error.what());
        return nullptr;
    }
}

TextBlockLayout LayOutTextBlock(TTF_Font* face, const TextDrawing& drawing) {
    TextBlockLayout layout;
    layout.runs = drawing.richText ? ParseRichText(drawing.text) : PlainTextRuns(drawing.text);
    if (layout.runs.empty()) return layout;
    const MeasureText measure = [face](std::string_view text) {
        int width = 0;
        int height = 0;
        // An empty or unmeasurable text counts as zero wide instead of failing the layout.
        if (text.empty() || Ttf().TTF_SizeUTF8(face, std::string(text).c_str(), &width, &height) != 0) return 0.0f;
        return static_cast<float>(width);
    };
    layout.lines = LayOutLines(layout.runs, measure, drawing.wrapWidth);
    // Cut before the size is computed, so a dropped line adds neither width nor height to the
    // block.
    if (drawing.maxLines && layout.lines.size() > *drawing.maxLines) layout.lines.resize(*drawing.maxLines);
    layout.lineHeight = Ttf().TTF_FontLineSkip(face) * drawing.lineSpacing;
    for (const auto& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

}  // namespace platform
