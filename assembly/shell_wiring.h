#pragma once

namespace EntryPoint {

// Installs what the popup framework, the reward popups and the growth services ask of the shell:
// the toast panel, the reward popup, the network lock, the privacy consent record and quitting.
// Hooks already installed are kept. Main thread only.
void InstallShellNeighbours();

}  // namespace EntryPoint
