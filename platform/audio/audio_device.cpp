/*
 * Opens and closes the one audio output, using SDL's audio subsystem first and the mixer on top of
 * it. A failure at either stage is logged as a warning and reported as false, so the game can go
 * on without sound. The open flag and the generation counter are plain globals without a lock.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <string>

#include "platform/audio/mixer_library.h"
#include "platform/core/log.h"
#include "platform/core/shared_library.h"
#include "platform/render/sdl_library.h"

namespace platform {
namespace {

bool open = false;
uint64_t generation = 0;
constexpr int kChannels = 32;

// The mixer, loaded the first time a device opens; nullptr, with the reason logged, when it cannot be.
const MixerLibrary* LoadMixer() {
    try {
        return &MixerLibrary::Get();
    } catch (const SharedLibraryError& error) {
        Log::Warning(std::string("No sound: ") + error.what());
        return nullptr;
    }
}

}  // namespace

bool AudioDevice::Open() {
    if (open) return true;
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + Sdl().SDL_GetError());
        return false;
    }
    const MixerLibrary* mixer = LoadMixer();
    if (!mixer) {
        // SDL counts subsystem starts, so each failure after SDL_InitSubSystem must give its start
        // back.
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (mixer->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + Sdl().SDL_GetError());
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer->Mix_AllocateChannels(kChannels);
    open = true;
    // Counts closings as well: the first opening gives 1, closing 2 and reopening 3, so a chunk
    // marked 1 no longer matches.
    ++generation;
    return true;
}

void AudioDevice::Close() {
    if (!open) return;
    MixerLibrary::Get().Mix_CloseAudio();
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
    ++generation;
}

bool AudioDevice::IsOpen() { return open; }

uint64_t AudioDevice::Generation() { return generation; }

}  // namespace platform
