#include "platform/audio/mixer_library.h"

#include "platform/core/shared_library.h"

namespace platform {
namespace {

MixerLibrary Load() {
    const SharedLibrary library(MixerLibrary::kFileName);
    MixerLibrary mixer;
// Each function under its own name, so a field cannot be bound to another function of the same type.
#define QARVO_BIND(name) library.Bind(mixer.name, #name)
    QARVO_BIND(Mix_AllocateChannels);
    QARVO_BIND(Mix_CloseAudio);
    QARVO_BIND(Mix_FreeChunk);
    QARVO_BIND(Mix_GetChunk);
    QARVO_BIND(Mix_HaltChannel);
    QARVO_BIND(Mix_LoadWAV_RW);
    QARVO_BIND(Mix_OpenAudio);
    QARVO_BIND(Mix_PlayChannel);
    QARVO_BIND(Mix_Volume);
#undef QARVO_BIND
    return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const MixerLibrary mixer = Load();
    return mixer;
}

}  // namespace platform
