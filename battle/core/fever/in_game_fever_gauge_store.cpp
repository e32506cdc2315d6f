#include "battle/core/fever/in_game_fever_gauge_store.h"

#include "app/services/player_services.h"
#include "app/services/service_manager.h"
#include "platform/async/fire_and_forget.h"
#include "services/service/ingame/in_game_service.h"

namespace QARVO::Play::Fever {

std::shared_ptr<InGameFeverGaugeStore> InGameFeverGaugeStore::OverPlayerServices() {
    return std::make_shared<InGameFeverGaugeStore>([]() -> Server::Service::InGameService* {
        PlayerServices* player = ServiceManager::Instance().Player.get();
        return player ? &player->InGame : nullptr;
    });
}

void InGameFeverGaugeStore::SaveFeverGauge(float gauge) {
    Server::Service::InGameService* service = _lookup ? _lookup() : nullptr;
    if (!service) return;
    platform::FireAndForget(service->SaveFeverGauge(gauge), "The fever gauge save");
}

}  // namespace QARVO::Play::Fever
