#pragma once

namespace platform {

class Text;

// How a text is drawn. It starts as one bitmap of its whole block, made at each change and reused while
// the text stays as it is: the cheapest to draw. Once it has been drawn with kStringChangesBeforeGlyphCache
// new strings (a counter, a timer, a number that ticks) it is taken for a text that keeps changing and
// draws as copies of cached characters (GlyphAtlas) from then on, which makes no new bitmap for a new
// string. Colour, size and other changes are not new strings.
inline constexpr int kStringChangesBeforeGlyphCache = 2;

// Whether the text draws from the glyph cache now.
bool DrawsFromGlyphCache(const Text& text);

}  // namespace platform
