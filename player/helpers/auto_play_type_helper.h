#pragma once

#include "player/helpers/auto_play_type.h"

class AutoPlayTypeHelper {
public:
    // After a battle the lobby starts the next or the same stage at once.
    static bool IsSkipLobby(AutoPlayType type) {
        return type == AutoPlayType::Next || type == AutoPlayType::AutoNext || type == AutoPlayType::Replay ||
               type == AutoPlayType::AutoReplay;
    }
    // The battle result screen goes on by itself.
    static bool IsAutoPlay(AutoPlayType type) { return type == AutoPlayType::AutoNext || type == AutoPlayType::AutoReplay; }
};
