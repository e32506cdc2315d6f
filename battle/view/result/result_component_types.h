#pragma once

namespace QARVO::Play::View {

// Registers the result popup's component types with the UI templates, once.
void RegisterResultComponentTypes();

}  // namespace QARVO::Play::View
