#pragma once

namespace QARVO::Play::View {

// Registers the battle screen's panels with the template machinery.
void RegisterPanelComponentTypes();

}  // namespace QARVO::Play::View
