/*
 * Draws a laid-out text into a fresh bitmap, segment by segment, and measures a block from the
 * same layout. Each public call opens the face first and returns an empty or zero result if that
 * fails. Painting then lays out the text, creates a bitmap of the block's size and copies each
 * segment's glyphs to its line origin plus its offset.
 */
#include "platform/render/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/sdl_library.h"
#include "platform/render/text_block_layout.h"
#include "platform/text/ttf_library.h"

namespace platform {
namespace {

// Tag alphas below one thin the segment's pixels after it is copied in.
void ScaleAlpha(Bitmap& bitmap, const SDL_Rect& area, float alpha) {
    // Clamped to the bitmap, as a segment's rectangle may reach past its edges.
    for (int y = std::max(0, area.y); y < std::min(bitmap.Height(), area.y + area.h); ++y) {
        for (int x = std::max(0, area.x); x < std::min(bitmap.Width(), area.x + area.w); ++x) {
            Color pixel = bitmap.PixelAt(x, y);
            pixel.a *= alpha;
            bitmap.SetPixel(x, y, pixel);
        }
    }
}

void PaintSegment(TTF_Font* face, Bitmap& target, const LineSegment& segment, Color color, Vector2 origin) {
    const SDL_Color sdl{Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), 255};
    SDL_Surface* glyphs = Ttf().TTF_RenderUTF8_Blended(face, segment.text.c_str(), sdl);
    if (!glyphs) {
        Log::Error(std::string("SDL_ttf could not draw a text: ") + Sdl().SDL_GetError());
        return;
    }
    // Copied, not blended: blending onto the transparent block would darken the glyphs' soft edges.
    Sdl().SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    SDL_Rect area{static_cast<int>(std::lround(origin.x + segment.x)), static_cast<int>(std::lround(origin.y)), glyphs->w,
                  glyphs->h};
    // SDL writes the clipped rectangle back into area, so the alpha pass below covers just the
    // pixels copied.
    Sdl().SDL_BlitSurface(glyphs, nullptr, target.Surface(), &area);
    Sdl().SDL_FreeSurface(glyphs);
    if (color.a < 1) ScaleAlpha(target, area, std::max(0.0f, color.a));
}

}  // namespace

Vector2 TextPainter::Measure(Font& font, const TextDrawing& drawing) {
    TTF_Font* face = OpenTextFace(font, drawing.fontSize);
    return face ? LayOutTextBlock(face, drawing).size : Vector2{};
}

float TextPainter::LineHeight(Font& font, int fontSize, float lineSpacing) {
    TTF_Font* face = OpenTextFace(font, fontSize);
    return face ? Ttf().TTF_FontLineSkip(face) * lineSpacing : 0;
}

PaintedText TextPainter::Paint(Font& font, const TextDrawing& drawing) {
    TTF_Font* face = OpenTextFace(font, drawing.fontSize);
    if (!face) return {};
    const TextBlockLayout layout = LayOutTextBlock(face, drawing);
    // Size and line count are filled in now, so callers get them even when no bitmap follows.
    PaintedText painted{nullptr, layout.size, layout.lines.size()};
    // Rounded up so a fractional last row or column is not cut off: 40.2 becomes 41.
    const int width = static_cast<int>(std::ceil(layout.size.x));
    const int height = static_cast<int>(std::ceil(layout.size.y));
    if (width < 1 || height < 1) return painted;
    auto bitmap = Bitmap::Create(width, height);
    if (!bitmap) return painted;
    for (size_t index = 0; index < layout.lines.size(); ++index) {
        const Vector2 origin = layout.LineOrigin(index, drawing.alignment);
        for (const auto& segment : layout.lines[index].segments) {
            const auto& tagged = layout.runs[segment.run].color;
            // The drawing's own alpha is left out of the bitmap: an untagged run is painted opaque
            // even at alpha 0.5, while a tag's alpha is painted in.
            const Color color = tagged ? *tagged : drawing.color.WithAlpha(1);
            PaintSegment(face, *bitmap, segment, color, origin);
        }
    }
    painted.bitmap = std::move(bitmap);
    return painted;
}

}  // namespace platform
