#include "platform/scene/fatal_error_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/core/shared_library.h"
#include "platform/render/sdl_library.h"

namespace platform {

void TellFatalError(std::string_view program, const std::string& message, bool inWindow) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), message.c_str());
    std::fflush(stderr);
    if (!inWindow) return;
    const std::string title = std::string(program) + " cannot start";
    try {
        Sdl().SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    } catch (const SharedLibraryError&) {
        // Without SDL there is no box to show; the standard error has the message.
    }
}

}  // namespace platform
