#pragma once

#include <functional>
#include <memory>

#include "battle/core/fever/fever_gauge_store.h"

namespace QARVO::Server::Service {
class InGameService;
}

namespace QARVO::Play::Fever {

// Saves the fever gauge through the signed-in player's in-game service. The service is looked up at
// each save, so a log-in or log-out between battles is followed; with no player signed in nothing is
// saved. A save runs on by itself and a failure is only logged.
class InGameFeverGaugeStore : public IFeverGaugeStore {
public:
    using ServiceLookup = std::function<Server::Service::InGameService*()>;

    explicit InGameFeverGaugeStore(ServiceLookup lookup) : _lookup(std::move(lookup)) {}

    void SaveFeverGauge(float gauge) override;

private:
    ServiceLookup _lookup;
};

}  // namespace QARVO::Play::Fever
