#pragma once

namespace QARVO::Lobby::Bag {

// Registers the bag's components with the template machinery.
void RegisterBagComponentTypes();

}  // namespace QARVO::Lobby::Bag
