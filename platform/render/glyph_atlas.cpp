/*
 * Renders characters into shared pages the first time they are asked for and answers from a map
 * afterwards. For finds or makes the atlas of a font and size in one process-wide map; Glyph then
 * has a new character measured, rendered, trimmed to its ink and copied to a reserved place on a
 * page. HandOut marks a page as held outside, and the next character meant for that page goes to a
 * copy that takes its slot.
 */
#include "platform/render/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/sdl_library.h"
#include "platform/render/text_block_layout.h"
#include "platform/text/ttf_library.h"

namespace platform {
namespace {

// Blank pixels around each character, so a scaled copy never filters in its neighbour.
constexpr int kPadding = 1;

struct AtlasEntry {
    // Weak, so that an atlas does not keep its font alive; the raw address in the key cannot tell
    // whether the font still exists.
    std::weak_ptr<Font> font;
    std::unique_ptr<GlyphAtlas> atlas;
};

std::map<std::pair<const Font*, int>, AtlasEntry>& Atlases() {
    static std::map<std::pair<const Font*, int>, AtlasEntry> atlases;
    return atlases;
}

// Called only when For adds an atlas, so the atlas of a freed font can stay in the map, and in the
// counts, until then.
void ForgetFreedFonts() {
    auto& atlases = Atlases();
    std::erase_if(atlases, [](const auto& entry) { return entry.second.font.expired(); });
}

// The inked pixels of a rendered character: the smallest area holding every pixel that is not transparent.
SDL_Rect InkedArea(SDL_Surface* surface) {
    // The bounds start inside out, so a surface without a visible pixel ends in the empty area.
    // Right and bottom are exclusive: ink in column 3 alone gives left 3, right 4 and width 1.
    int left = surface->w;
    int top = surface->h;
    int right = 0;
    int bottom = 0;
    Sdl().SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes before it
        // is read as 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            Sdl().SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            if (a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    Sdl().SDL_UnlockSurface(surface);
    if (right <= left || bottom <= top) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}

}  // namespace

GlyphAtlas* GlyphAtlas::For(const std::shared_ptr<Font>& font, int fontSize) {
    if (!font) return nullptr;
    auto& atlases = Atlases();
    const auto key = std::make_pair(font.get(), std::max(1, fontSize));
    if (const auto found = atlases.find(key); found != atlases.end()) {
        // A font freed and another made at the same address gets an atlas of its own.
        if (found->second.font.lock() == font) return found->second.atlas.get();
        atlases.erase(found);
    }
    // The face is opened before an entry is made, so a failure leaves no entry with a null atlas
    // for TotalPageCount to read.
    TTF_Font* face = OpenTextFace(*font, fontSize);
    if (!face) return nullptr;
    ForgetFreedFonts();
    AtlasEntry& entry = atlases[key];
    entry.font = font;
    entry.atlas = std::make_unique<GlyphAtlas>(face);
    return entry.atlas.get();
}

void GlyphAtlas::ForgetAll() { Atlases().clear(); }

size_t GlyphAtlas::AtlasCount() { return Atlases().size(); }

size_t GlyphAtlas::TotalPageCount() {
    size_t pages = 0;
    for (const auto& [key, entry] : Atlases()) pages += entry.atlas->PageCount();
    return pages;
}

GlyphAtlas::GlyphAtlas(TTF_Font* face) : face_(face) {}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
    // An unordered_map does not move its elements when it grows, so references returned earlier
    // stay valid. Characters that could not be drawn are stored too and are not tried again.
    return glyphs_.emplace(character, Rasterise(character)).first->second;
}

std::shared_ptr<const Bitmap> GlyphAtlas::HandOut(int index) {
    const auto at = static_cast<size_t>(index);
    // Only a successful copy in Rasterise takes this mark away, so ten characters added to the
    // page between two hand-outs cost one copy.
    handedOut_[at] = true;
    return pages_[at];
}

int GlyphAtlas::Kerning(char32_t previous, char32_t character) const {
    return Ttf().TTF_GetFontKerningSizeGlyphs32(face_, previous, character);
}

AtlasGlyph GlyphAtlas::Rasterise(char32_t character) {
    AtlasGlyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (Ttf().TTF_GlyphMetrics32(face_, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = advance;
    glyph.inkLeft = minX;
    glyph.inkRight = maxX;
    SDL_Surface* rendered = Ttf().TTF_RenderGlyph32_Blended(face_, character, SDL_Color{255, 255, 255, 255});
    // A blank character (a space) may have nothing to render; it still moves the pen.
    if (!rendered) return glyph;
    const SDL_Rect ink = InkedArea(rendered);
    int page = 0, x = 0, y = 0;
    // A character without ink takes no room. If no place can be reserved, the glyph keeps page -1
    // but still has its advance, so the text around it stays in position.
    if (ink.w > 0 && Reserve(ink.w, ink.h, page, x, y)) {
        // Without blending, the blit stores colour and alpha as rendered; blending would mix the
        // soft edges with what the page holds.
        Sdl().SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        SDL_Rect from = ink;
        SDL_Rect to{x, y, ink.w, ink.h};
        const auto index = static_cast<size_t>(page);
        if (handedOut_[index]) {
            if (auto copy = pages_[index]->Copy()) {
                // The copy takes the same index with its characters in the same places, so the
                // page and source stored in earlier glyphs still hold.
                pages_[index] = std::move(copy);
                handedOut_[index] = false;
            }
        }
        // A page still handed out after a failed copy leaves the character undrawn rather than change it under a target.
        if (handedOut_[index]) {
            Sdl().SDL_FreeSurface(rendered);
            return glyph;
        }
        Sdl().SDL_BlitSurface(rendered, &from, pages_[index]->Surface(), &to);
        glyph.page = page;
        glyph.source = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(ink.w), static_cast<float>(ink.h)};
        // The rendered character has its pen position this far from its left edge, on the line's top.
        const int penInSurface = std::max(0, -minX);
        // With minX -2 the pen is at column 2 of the surface, so ink starting at column 0 gives an
        // offset of -2.
        glyph.offsetX = static_cast<float>(ink.x - penInSurface);
        glyph.offsetY = static_cast<float>(ink.y);
    }
    Sdl().SDL_FreeSurface(rendered);
    return glyph;
}

// Fills the last page in shelves, left to right and then downwards, each as high as its tallest
// character. On a fresh page a 10 by 12 character lands at (1, 1) and the next on that shelf at
// (12, 1), which leaves column 11 blank.
bool GlyphAtlas::Reserve(int width, int height, int& page, int& x, int& y) {
    const int paddedWidth = width + kPadding;
    const int paddedHeight = height + kPadding;
    // A character larger than a page gets a page of its own size.
    if (paddedWidth > kPageSize || paddedHeight > kPageSize) {
        auto own = Bitmap::Create(paddedWidth + kPadding, paddedHeight + kPadding);
        if (!own) return false;
        pages_.push_back(std::move(own));
        handedOut_.push_back(false);
        page = static_cast<int>(pages_.size()) - 1;
        x = kPadding;
        y = kPadding;
        // The page just added is now the last one and has no shelves, so the next ordinary
        // character opens a new shared page.
        sharedPageOpen_ = false;
        return true;
    }
    if (sharedPageOpen_ && shelfX_ + paddedWidth > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Tested after the step to a new shelf, which may itself lie too low. A tall character can
    // also fail here on the current shelf, as it would make that shelf higher.
    if (!sharedPageOpen_ || shelfY_ + kPadding + paddedHeight > kPageSize) {
        auto fresh = Bitmap::Create(kPageSize, kPageSize);
        if (!fresh) return false;
        pages_.push_back(std::move(fresh));
        handedOut_.push_back(false);
        shelfX_ = 0;
        shelfY_ = 0;
        shelfHeight_ = 0;
        sharedPageOpen_ = true;
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += paddedWidth;
    shelfHeight_ = std::max(shelfHeight_, paddedHeight);
    return true;
}

}  // namespace platform
