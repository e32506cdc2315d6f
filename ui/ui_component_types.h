#pragma once

namespace UI {

// Makes the app shell's widgets, popups and panels known to the UI templates (a template naming one
// fails until then). Start-up calls it before the first template of the game is created; calls after
// the first do nothing.
void RegisterComponentTypes();

}  // namespace UI
