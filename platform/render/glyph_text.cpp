#include "platform/render/glyph_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/render/glyph_atlas.h"
#include "platform/render/text_block_layout.h"
#include "platform/render/utf8.h"
#include "platform/text/ttf_library.h"

namespace platform {
namespace {

struct SegmentGlyph {
    const AtlasGlyph* glyph;
    int pen;
};

// The width SDL_ttf gives the characters when each steps on by its advance: from the leftmost ink (or
// the start) to the rightmost ink (or the pen's end).
int SteppedWidth(const std::vector<SegmentGlyph>& stepped) {
    int left = 0;
    int right = 0;
    for (const auto& [glyph, pen] : stepped) {
        left = std::min(left, pen + glyph->inkLeft);
        if (glyph->inkRight > glyph->inkLeft) right = std::max(right, pen + glyph->inkRight);
    }
    if (!stepped.empty()) right = std::max(right, stepped.back().pen + stepped.back().glyph->advance);
    return right - left;
}

// A segment as SDL_ttf renders it in one piece, white, as a page of its own.
std::shared_ptr<const Bitmap> RenderWhole(TTF_Font* face, const std::string& text) {
    SDL_Surface* rendered = Ttf().TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    return rendered ? Bitmap::Adopt(rendered) : nullptr;
}

// The characters of a segment with their pen positions, advances and kerning as SDL_ttf steps them.
std::vector<SegmentGlyph> StepThrough(GlyphAtlas& atlas, std::string_view text) {
    std::vector<SegmentGlyph> stepped;
    int pen = 0;
    char32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const char32_t character = Utf8Decode(text, at, length);
        at += length;
        if (previous != 0) pen += atlas.Kerning(previous, character);
        const AtlasGlyph& glyph = atlas.Glyph(character);
        stepped.push_back({&glyph, pen});
        pen += glyph.advance;
        previous = character;
    }
    return stepped;
}

// Cuts a placed character to the block, as the block painter's bitmap cuts what reaches past its edges.
bool KeepInside(PlacedGlyph& placed, Vector2 block) {
    const float left = std::max(0.0f, placed.position.x);
    const float top = std::max(0.0f, placed.position.y);
    const float right = std::min(block.x, placed.position.x + placed.source.width);
    const float bottom = std::min(block.y, placed.position.y + placed.source.height);
    if (right <= left || bottom <= top) return false;
    placed.source = {placed.source.x + (left - placed.position.x), placed.source.y + (top - placed.position.y), right - left,
                     bottom - top};
    placed.position = {left, top};
    return true;
}

}  // namespace

GlyphText GlyphTextPainter::Lay(const std::shared_ptr<Font>& font, const TextDrawing& drawing) {
    GlyphAtlas* atlas = GlyphAtlas::For(font, drawing.fontSize);
    if (!atlas) return {};
    const TextBlockLayout layout = LayOutTextBlock(atlas->Face(), drawing);
    GlyphText laid;
    laid.size = layout.size;
    laid.lineCount = layout.lines.size();
    const Vector2 block{std::ceil(layout.size.x), std::ceil(layout.size.y)};
    for (size_t index = 0; index < layout.lines.size(); ++index) {
        const Vector2 origin = layout.LineOrigin(index, drawing.alignment);
        for (const auto& segment : layout.lines[index].segments) {
            const auto& tagged = layout.runs[segment.run].color;
            const Color color = tagged ? *tagged : drawing.color.WithAlpha(1);
            const std::vector<SegmentGlyph> stepped = StepThrough(*atlas, segment.text);
            if (static_cast<float>(SteppedWidth(stepped)) != segment.width) {
                // Characters the shaper moves closer (kerning) cannot be placed from the cache alike: the
                // segment is rendered whole, as the block painter would.
                if (auto whole = RenderWhole(atlas->Face(), segment.text)) {
                    const Rect all{0, 0, static_cast<float>(whole->Width()), static_cast<float>(whole->Height())};
                    PlacedGlyph placed{laid.pages.size(), all,
                                       {static_cast<float>(std::lround(origin.x + segment.x)), static_cast<float>(std::lround(origin.y))},
                                       color};
                    if (KeepInside(placed, block)) {
                        laid.pages.push_back(std::move(whole));
                        laid.glyphs.push_back(placed);
                    }
                }
                continue;
            }
            // A first character whose ink reaches left of its pen moves the whole segment right, as SDL_ttf does.
            int reachLeft = 0;
            for (const auto& [glyph, pen] : stepped) reachLeft = std::min(reachLeft, pen + std::min(0, glyph->inkLeft));
            const float left = static_cast<float>(std::lround(origin.x + segment.x) - reachLeft);
            const float top = static_cast<float>(std::lround(origin.y));
            for (const auto& [glyph, pen] : stepped) {
                if (glyph->page < 0) continue;
                PlacedGlyph placed{0, glyph->source, {left + static_cast<float>(pen) + glyph->offsetX, top + glyph->offsetY},
                                   color};
                if (!KeepInside(placed, block)) continue;
                const std::shared_ptr<const Bitmap> page = atlas->HandOut(glyph->page);
                const auto known = std::find(laid.pages.begin(), laid.pages.end(), page);
                placed.page = static_cast<size_t>(known - laid.pages.begin());
                if (known == laid.pages.end()) laid.pages.push_back(page);
                laid.glyphs.push_back(placed);
            }
        }
    }
    return laid;
}

void GlyphTextPainter::Draw(RenderTarget& target, const GlyphText& text, const Rect& destination, float alpha) {
    const float blockWidth = std::ceil(text.size.x);
    const float blockHeight = std::ceil(text.size.y);
    if (blockWidth < 1 || blockHeight < 1) return;
    const Vector2 scale{destination.width / blockWidth, destination.height / blockHeight};
    for (const auto& placed : text.glyphs) {
        const Rect to{destination.x + placed.position.x * scale.x, destination.y + placed.position.y * scale.y,
                      placed.source.width * scale.x, placed.source.height * scale.y};
        const Color tint{placed.color.r, placed.color.g, placed.color.b, placed.color.a * alpha};
        target.DrawBitmap(text.pages[placed.page], placed.source, to, tint);
    }
}

}  // namespace platform
