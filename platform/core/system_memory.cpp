#include "platform/core/system_memory.h"

#include <SDL.h>

namespace platform {

int32_t SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }

}  // namespace platform
