#pragma once

#include "cloud/server_type.h"

namespace platform {
class SceneManager;
}

namespace QARVO::Assembly {

// Assembles the game into a loop's scenes: the component types, the shell's and the services' neighbours,
// every hook that lets a lower part call a higher one, and the entry, lobby and battle scenes of the
// environment. The entry scene is not loaded yet. The program calls it once per run; tests that start
// the game call it instead of wiring their own, and may then replace only the outside services.
// From here on a call to an empty hook slot is a fault (see foundation/hooks/empty_slot.h). Main thread only.
void ComposeGame(platform::SceneManager& scenes, ServerType environment);

}  // namespace QARVO::Assembly
