#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/rect.h"
#include "platform/text/font.h"

namespace platform {

// One character of one face as the atlas holds it: its inked pixels in a page (none for a blank
// character such as a space) and where they sit from the pen position on the line's top edge.
struct AtlasGlyph {
    int page = -1;
    Rect source;
    // From the pen position at the line's top to the inked pixels' top left corner.
    float offsetX = 0;
    float offsetY = 0;
    // How far the pen moves on, in whole pixels, as SDL_ttf places characters.
    int advance = 0;
    // SDL_ttf's box of the character's ink from the pen position, across.
    int inkLeft = 0;
    int inkRight = 0;
};

// The characters of one font at one size, each drawn once, white, into shared bitmap pages, so that a
// text which changes every frame is drawn as copies of cached characters instead of a new bitmap.
// Drawing targets keep a texture per bitmap, so a page handed out is never written again: a page that
// gains characters after it was handed out is copied first (a new bitmap), and the texts laid out
// before keep drawing from the copy they hold. Main thread only.
class GlyphAtlas {
public:
    // The atlas of the font at the size, made on first use and kept while the font lives; nullptr when
    // the face cannot be opened (logged).
    static GlyphAtlas* For(const std::shared_ptr<Font>& font, int fontSize);
    // Lets go of every atlas (tests, or a language change that frees fonts).
    static void ForgetAll();
    // Atlases kept, one per font and size, and the pages they hold between them.
    static size_t AtlasCount();
    static size_t TotalPageCount();

    explicit GlyphAtlas(_TTF_Font* face);

    _TTF_Font* Face() const { return face_; }
    const AtlasGlyph& Glyph(char32_t character);
    // SDL_ttf's kerning between two characters, in pixels.
    int Kerning(char32_t previous, char32_t character) const;
    // The page as it is now, handed out: characters added later go to a copy.
    std::shared_ptr<const Bitmap> HandOut(int index);
    size_t PageCount() const { return pages_.size(); }
    size_t GlyphCount() const { return glyphs_.size(); }

    static constexpr int kPageSize = 512;

private:
    AtlasGlyph Rasterise(char32_t character);
    // A free place for pixels of this size; a new page when the current one is full.
    bool Reserve(int width, int height, int& page, int& x, int& y);

    _TTF_Font* face_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    std::vector<std::shared_ptr<Bitmap>> pages_;
    std::vector<bool> handedOut_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    // The last page is a shared one with room left on its shelves.
    bool sharedPageOpen_ = false;
};

}  // namespace platform
