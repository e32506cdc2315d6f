#pragma once

#include <SDL.h>

namespace platform {

// The SDL functions this program calls. SDL is opened when a run first needs it (a window, a picture, a
// font's glyphs, the clipboard), so a run that draws nothing (a headless run without a screenshot, most
// tests) does not map it nor the display and sound libraries it depends on (X11, Wayland, libdecor, DRM,
// PulseAudio, ALSA, D-Bus, ...). The names are SDL's own: `Sdl().SDL_CreateWindow(...)`; a name that SDL's
// header makes a macro of another (SDL_BlitSurface) reaches that other's field.
struct SdlLibrary {
    static constexpr const char* kFileName = "libSDL2-2.0.so.0";

    // The functions, loaded on the first call; every later call returns the same ones. Thread-safe.
    // Throws SharedLibraryError when the library (Debian's libsdl2-2.0-0) cannot be loaded.
    static const SdlLibrary& Get();

    decltype(&::SDL_ConvertSurfaceFormat) SDL_ConvertSurfaceFormat;
    decltype(&::SDL_CreateRGBSurfaceWithFormat) SDL_CreateRGBSurfaceWithFormat;
    decltype(&::SDL_CreateRenderer) SDL_CreateRenderer;
    decltype(&::SDL_CreateSoftwareRenderer) SDL_CreateSoftwareRenderer;
    decltype(&::SDL_CreateTextureFromSurface) SDL_CreateTextureFromSurface;
    decltype(&::SDL_CreateWindow) SDL_CreateWindow;
    decltype(&::SDL_DestroyRenderer) SDL_DestroyRenderer;
    decltype(&::SDL_DestroyTexture) SDL_DestroyTexture;
    decltype(&::SDL_DestroyWindow) SDL_DestroyWindow;
    decltype(&::SDL_DuplicateSurface) SDL_DuplicateSurface;
    decltype(&::SDL_FillRect) SDL_FillRect;
    decltype(&::SDL_FreeSurface) SDL_FreeSurface;
    decltype(&::SDL_GetClipboardText) SDL_GetClipboardText;
    decltype(&::SDL_GetDisplayDPI) SDL_GetDisplayDPI;
    decltype(&::SDL_GetDisplayUsableBounds) SDL_GetDisplayUsableBounds;
    decltype(&::SDL_GetError) SDL_GetError;
    decltype(&::SDL_GetRGBA) SDL_GetRGBA;
    decltype(&::SDL_GetRendererInfo) SDL_GetRendererInfo;
    decltype(&::SDL_GetRendererOutputSize) SDL_GetRendererOutputSize;
    decltype(&::SDL_GetSystemRAM) SDL_GetSystemRAM;
    decltype(&::SDL_GetWindowDisplayIndex) SDL_GetWindowDisplayIndex;
    decltype(&::SDL_GetWindowSize) SDL_GetWindowSize;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_IntersectRect) SDL_IntersectRect;
    decltype(&::SDL_LockSurface) SDL_LockSurface;
    decltype(&::SDL_PollEvent) SDL_PollEvent;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::SDL_RenderClear) SDL_RenderClear;
    decltype(&::SDL_RenderCopyF) SDL_RenderCopyF;
    decltype(&::SDL_RenderFillRectF) SDL_RenderFillRectF;
    decltype(&::SDL_RenderGeometry) SDL_RenderGeometry;
    decltype(&::SDL_RenderGetScale) SDL_RenderGetScale;
    decltype(&::SDL_RenderGetWindow) SDL_RenderGetWindow;
    decltype(&::SDL_RenderPresent) SDL_RenderPresent;
    decltype(&::SDL_RenderReadPixels) SDL_RenderReadPixels;
    decltype(&::SDL_RenderSetClipRect) SDL_RenderSetClipRect;
    decltype(&::SDL_RenderSetLogicalSize) SDL_RenderSetLogicalSize;
    decltype(&::SDL_RenderWindowToLogical) SDL_RenderWindowToLogical;
    decltype(&::SDL_SetClipboardText) SDL_SetClipboardText;
    decltype(&::SDL_SetRenderDrawBlendMode) SDL_SetRenderDrawBlendMode;
    decltype(&::SDL_SetRenderDrawColor) SDL_SetRenderDrawColor;
    decltype(&::SDL_SetSurfaceBlendMode) SDL_SetSurfaceBlendMode;
    decltype(&::SDL_SetTextureAlphaMod) SDL_SetTextureAlphaMod;
    decltype(&::SDL_SetTextureBlendMode) SDL_SetTextureBlendMode;
    decltype(&::SDL_SetTextureColorMod) SDL_SetTextureColorMod;
    decltype(&::SDL_SetTextureScaleMode) SDL_SetTextureScaleMode;
    decltype(&::SDL_ShowSimpleMessageBox) SDL_ShowSimpleMessageBox;
    decltype(&::SDL_SoftStretchLinear) SDL_SoftStretchLinear;
    decltype(&::SDL_StartTextInput) SDL_StartTextInput;
    decltype(&::SDL_StopTextInput) SDL_StopTextInput;
    decltype(&::SDL_UnlockSurface) SDL_UnlockSurface;
    decltype(&::SDL_UpperBlit) SDL_UpperBlit;
    decltype(&::SDL_WasInit) SDL_WasInit;
    decltype(&::SDL_free) SDL_free;
};

// SdlLibrary::Get(), for short.
inline const SdlLibrary& Sdl() { return SdlLibrary::Get(); }

// SdlLibrary::Get() for the first SDL call of a window or a picture; nullptr when SDL cannot be loaded,
// logged as an error that starts with `cannotWhat` ("Cannot open the window").
const SdlLibrary* SdlOrLogged(const char* cannotWhat);

}  // namespace platform
