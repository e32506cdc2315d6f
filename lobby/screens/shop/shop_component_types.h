#pragma once

namespace QARVO::Lobby::Shop {

// Registers the shop, summon and pass screens' component types by their template names.
void RegisterShopComponentTypes();

}  // namespace QARVO::Lobby::Shop
