#pragma once

#include <SDL_mixer.h>

namespace platform {

// The SDL_mixer functions the sound output calls. SDL_mixer is opened when the audio device is first
// opened, so a run without sound (headless, the simulator, nearly every test) does not map it nor the
// decoders and synthesisers it depends on (FluidSynth, GLib, JACK, ...). The names are SDL_mixer's own:
// `mixer.Mix_PlayChannel(...)`.
struct MixerLibrary {
    static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

    // The functions, loaded on the first call; every later call returns the same ones. Main thread only,
    // like the device. Throws SharedLibraryError when the library (Debian's libsdl2-mixer-2.0-0) cannot be
    // loaded; once AudioDevice::Open has succeeded it never throws.
    static const MixerLibrary& Get();

    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_GetChunk) Mix_GetChunk;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
    decltype(&::Mix_OpenAudio) Mix_OpenAudio;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel;
    decltype(&::Mix_Volume) Mix_Volume;
};

}  // namespace platform
