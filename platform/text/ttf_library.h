#pragma once

#include <SDL_ttf.h>

namespace platform {

// The SDL_ttf functions this program calls. SDL_ttf is opened when a run first opens a font, so a run that
// lays out no text does not map it nor FreeType, HarfBuzz, GLib and Graphite. The names are SDL_ttf's own:
// `Ttf().TTF_SizeUTF8(...)`; its errors are SDL's (`Sdl().SDL_GetError()`).
struct TtfLibrary {
    static constexpr const char* kFileName = "libSDL2_ttf-2.0.so.0";

    // The functions, loaded on the first call; every later call returns the same ones. Thread-safe.
    // Throws SharedLibraryError when the library (Debian's libsdl2-ttf-2.0-0) cannot be loaded.
    static const TtfLibrary& Get();

    decltype(&::TTF_CloseFont) TTF_CloseFont;
    decltype(&::TTF_FontLineSkip) TTF_FontLineSkip;
    decltype(&::TTF_GetFontKerningSizeGlyphs32) TTF_GetFontKerningSizeGlyphs32;
    decltype(&::TTF_GlyphMetrics32) TTF_GlyphMetrics32;
    decltype(&::TTF_Init) TTF_Init;
    decltype(&::TTF_OpenFontIndex) TTF_OpenFontIndex;
    decltype(&::TTF_RenderGlyph32_Blended) TTF_RenderGlyph32_Blended;
    decltype(&::TTF_RenderUTF8_Blended) TTF_RenderUTF8_Blended;
    decltype(&::TTF_SizeUTF8) TTF_SizeUTF8;
};

// TtfLibrary::Get(), for short.
inline const TtfLibrary& Ttf() { return TtfLibrary::Get(); }

}  // namespace platform
