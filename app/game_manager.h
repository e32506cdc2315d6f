#pragma once

#include "foundation/singleton_for_component.h"
#include "platform/ui/canvas.h"

// The one persistent manager of the run. Only the three popup canvases live here so far; the scene
// contexts, the server clock and the rest of the manager land separately.
//
// The canvases are handed over by the entry scene; each stays valid while its scene object lives.
class GameManager : public SingletonForComponent<GameManager> {
public:
    // Where ordinary popups go.
    platform::Canvas* PopupCanvas = nullptr;
    // Where popups that cover every window go.
    platform::Canvas* FullPopupCanvas = nullptr;
    // Where popups that must sit above the loading page go.
    platform::Canvas* SystemPopupCanvas = nullptr;
};
