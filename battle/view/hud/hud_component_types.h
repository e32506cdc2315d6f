#pragma once

namespace QARVO::Play::View {

// Registers the battle HUD's components under the names its templates use; once per run.
void RegisterHudComponentTypes();

}  // namespace QARVO::Play::View
