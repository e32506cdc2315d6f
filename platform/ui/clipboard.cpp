#include "platform/ui/clipboard.h"

#include <SDL.h>

namespace platform {
namespace {

std::string& ProcessClipboard() {
    static std::string text;
    return text;
}

}  // namespace

std::string Clipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return ProcessClipboard();
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void Clipboard::SetText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        ProcessClipboard() = text;
        return;
    }
    SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace platform
