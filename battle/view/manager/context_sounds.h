#pragma once

#include "foundation/asset/game_context_type.h"
#include "platform/async/task.h"

namespace QARVO::Play::Manager {

// What a scene context does with the effect manager: entering it clears and prepares the effects,
// preloads the context's interface sounds (UISoundInfo.SoundList) and, for the lobby, starts its
// music; leaving it fades the music out.
class ContextSounds {
public:
    static constexpr const char* kLobbyBgm = "Bgm_Lobby";

    static void EnterLobby();
    static void Leave();
    // Preloads the interface sounds listed for the context, one after another.
    static platform::Task<void> PreloadUISounds(GameContextType context);
};

}  // namespace QARVO::Play::Manager
