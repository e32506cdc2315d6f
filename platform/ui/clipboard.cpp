/*
 * Reads and writes text through SDL's clipboard while its video subsystem is up, and through a
 * static string otherwise.
 */
#include "platform/ui/clipboard.h"

#include <SDL.h>

#include "platform/render/sdl_library.h"

namespace platform {
namespace {

std::string& ProcessClipboard() {
    static std::string text;
    return text;
}

}  // namespace

std::string Clipboard::GetText() {
    if (Sdl().SDL_WasInit(SDL_INIT_VIDEO) == 0) return ProcessClipboard();
    char* text = Sdl().SDL_GetClipboardText();
    // SDL owns the buffer, so it is copied before SDL_free; null becomes an empty string.
    std::string copy = text ? text : "";
    Sdl().SDL_free(text);
    return copy;
}

void Clipboard::SetText(std::string_view text) {
    if (Sdl().SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        ProcessClipboard() = text;
        return;
    }
    // A string_view need not end in a null character, which SDL requires.
    Sdl().SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace platform
