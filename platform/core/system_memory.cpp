/*
 * Asks SDL for the amount of RAM, through Sdl().
 */
#include "platform/core/system_memory.h"

#include <SDL.h>

#include "platform/render/sdl_library.h"

namespace platform {

int32_t SystemMemoryMegabytes() { return Sdl().SDL_GetSystemRAM(); }

}  // namespace platform
