/*
 * Opens the SDL shared library at run time and fills a table with the addresses of its functions.
 * LoadSdl builds the table, Get keeps it in a static for the rest of the run, and SdlOrLogged
 * wraps Get for callers that want a logged null pointer instead of an exception.
 */
#include "platform/render/sdl_library.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"

namespace platform {
namespace {

SdlLibrary LoadSdl() {
    const SharedLibrary library(SdlLibrary::kFileName);
    // The fields have no initial values, so each function declared in SdlLibrary needs its own
    // line below; a field left out would hold an indeterminate pointer.
    SdlLibrary sdl;
// Each function under its own name, so a field cannot be bound to another function of the same type.
#define QARVO_BIND(name) library.Bind(sdl.name, #name)
    // The name serves both as the field and as the symbol looked up: this line becomes
    // library.Bind(sdl.SDL_ConvertSurfaceFormat, "SDL_ConvertSurfaceFormat").
    QARVO_BIND(SDL_ConvertSurfaceFormat);
    QARVO_BIND(SDL_CreateRGBSurfaceWithFormat);
    QARVO_BIND(SDL_CreateRenderer);
    QARVO_BIND(SDL_CreateSoftwareRenderer);
    QARVO_BIND(SDL_CreateTextureFromSurface);
    QARVO_BIND(SDL_CreateWindow);
    QARVO_BIND(SDL_DestroyRenderer);
    QARVO_BIND(SDL_DestroyTexture);
    QARVO_BIND(SDL_DestroyWindow);
    QARVO_BIND(SDL_DuplicateSurface);
    QARVO_BIND(SDL_FillRect);
    QARVO_BIND(SDL_FreeSurface);
    QARVO_BIND(SDL_GetClipboardText);
    QARVO_BIND(SDL_GetDisplayDPI);
    QARVO_BIND(SDL_GetDisplayUsableBounds);
    QARVO_BIND(SDL_GetError);
    QARVO_BIND(SDL_GetRGBA);
    QARVO_BIND(SDL_GetRendererInfo);
    QARVO_BIND(SDL_GetRendererOutputSize);
    QARVO_BIND(SDL_GetSystemRAM);
    QARVO_BIND(SDL_GetWindowDisplayIndex);
    QARVO_BIND(SDL_GetWindowSize);
    QARVO_BIND(SDL_InitSubSystem);
    QARVO_BIND(SDL_IntersectRect);
    QARVO_BIND(SDL_LockSurface);
    QARVO_BIND(SDL_PollEvent);
    QARVO_BIND(SDL_QuitSubSystem);
    QARVO_BIND(SDL_RWFromConstMem);
    QARVO_BIND(SDL_RenderClear);
    QARVO_BIND(SDL_RenderCopyF);
    QARVO_BIND(SDL_RenderFillRectF);
    QARVO_BIND(SDL_RenderGeometry);
    QARVO_BIND(SDL_RenderGetScale);
    QARVO_BIND(SDL_RenderGetWindow);
    QARVO_BIND(SDL_RenderPresent);
    QARVO_BIND(SDL_RenderReadPixels);
    QARVO_BIND(SDL_RenderSetClipRect);
    QARVO_BIND(SDL_RenderSetLogicalSize);
    QARVO_BIND(SDL_RenderWindowToLogical);
    QARVO_BIND(SDL_SetClipboardText);
    QARVO_BIND(SDL_SetRenderDrawBlendMode);
    QARVO_BIND(SDL_SetRenderDrawColor);
    QARVO_BIND(SDL_SetSurfaceBlendMode);
    QARVO_BIND(SDL_SetTextureAlphaMod);
    QARVO_BIND(SDL_SetTextureBlendMode);
    QARVO_BIND(SDL_SetTextureColorMod);
    QARVO_BIND(SDL_SetTextureScaleMode);
    QARVO_BIND(SDL_ShowSimpleMessageBox);
    QARVO_BIND(SDL_SoftStretchLinear);
    QARVO_BIND(SDL_StartTextInput);
    QARVO_BIND(SDL_StopTextInput);
    QARVO_BIND(SDL_UnlockSurface);
    // Bound under the function's real name: SDL_BlitSurface is only a macro for it, and as #name
    // is not macro-expanded, that spelling would look up a symbol the library does not export.
    QARVO_BIND(SDL_UpperBlit);
    QARVO_BIND(SDL_WasInit);
    // Memory that SDL hands over, such as the text from SDL_GetClipboardText, has to be released
    // with this and not with the program's own free.
    QARVO_BIND(SDL_free);
#undef QARVO_BIND
    return sdl;
}

}  // namespace

const SdlLibrary& SdlLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const SdlLibrary sdl = LoadSdl();
    return sdl;
}

// Only SharedLibraryError is turned into a null result; any other exception passes through to the
// caller. The logged line reads as `cannotWhat`, a colon and the reason.
const SdlLibrary* SdlOrLogged(const char* cannotWhat) {
    try {
        return &SdlLibrary::Get();
    } catch (const SharedLibraryError& error) {
        Log::Error(std::string(cannotWhat) + ": " + error.what());
        return nullptr;
    }
}

}  // namespace platform
