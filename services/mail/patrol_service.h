#pragma once

#include "platform/async/task.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// The idle patrol rewards: the regular one grows with the minutes since the last regular claim (up
// to twelve hours), the rapid one pays twelve hours once per daily reset. Both change the cache,
// show the popup and send OnPatrolReward before they commit; keeps no state; main thread only.
class PatrolService : public BaseService {
public:
    explicit PatrolService(const ServerTime& clock) : clock_(clock) {}

    // Pays for the whole minutes since the "Patrol" record's time and restarts it now; nothing
    // happens while the reward is empty. Fails when the commit fails.
    platform::Task<void> GivePatrolReward();
    // Pays the twelve-hour reward when a daily reset passed since the last rapid claim, leaving the
    // regular patrol time alone. Fails when the commit fails.
    platform::Task<void> GiveRapidPatrolReward();

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
