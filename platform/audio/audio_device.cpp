#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/core/log.h"

namespace platform {
namespace {

bool open = false;
uint64_t generation = 0;
constexpr int kChannels = 32;

}  // namespace

bool AudioDevice::Open() {
    if (open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open = true;
    ++generation;
    return true;
}

void AudioDevice::Close() {
    if (!open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
    ++generation;
}

bool AudioDevice::IsOpen() { return open; }

uint64_t AudioDevice::Generation() { return generation; }

}  // namespace platform
