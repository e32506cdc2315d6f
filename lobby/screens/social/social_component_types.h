#pragma once

namespace QARVO::Lobby::Social {

// Registers the ranking and friend screens' components by their template names.
void RegisterSocialComponentTypes();

}  // namespace QARVO::Lobby::Social
