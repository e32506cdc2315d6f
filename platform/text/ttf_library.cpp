#include "platform/text/ttf_library.h"

#include "platform/core/shared_library.h"

namespace platform {
namespace {

TtfLibrary LoadTtf() {
    const SharedLibrary library(TtfLibrary::kFileName);
    TtfLibrary ttf;
// Each function under its own name, so a field cannot be bound to another function of the same type.
#define QARVO_BIND(name) library.Bind(ttf.name, #name)
    QARVO_BIND(TTF_CloseFont);
    QARVO_BIND(TTF_FontLineSkip);
    QARVO_BIND(TTF_GetFontKerningSizeGlyphs32);
    QARVO_BIND(TTF_GlyphMetrics32);
    QARVO_BIND(TTF_Init);
    QARVO_BIND(TTF_OpenFontIndex);
    QARVO_BIND(TTF_RenderGlyph32_Blended);
    QARVO_BIND(TTF_RenderUTF8_Blended);
    QARVO_BIND(TTF_SizeUTF8);
#undef QARVO_BIND
    return ttf;
}

}  // namespace

const TtfLibrary& TtfLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const TtfLibrary ttf = LoadTtf();
    return ttf;
}

}  // namespace platform
