/*
 * Passes each gauge value to the service the lookup returns at that moment and returns without
 * waiting for the save.
 */
#include "battle/core/fever/in_game_fever_gauge_store.h"

#include "platform/async/fire_and_forget.h"
#include "services/ingame/in_game_service.h"

namespace QARVO::Play::Fever {

void InGameFeverGaugeStore::SaveFeverGauge(float gauge) {
    // Calling an empty std::function throws, so an empty lookup counts as no service.
    Server::Service::InGameService* service = _lookup ? _lookup() : nullptr;
    if (!service) return;
    platform::FireAndForget(service->SaveFeverGauge(gauge), "The fever gauge save");
}

}  // namespace QARVO::Play::Fever
