#pragma once

#include <cstdint>

#include "platform/async/task_handle.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// Refills stamina by elapsed server time, one point per five minutes up to the cap, counting from
// the "RestoreStamina" record; while stamina is at or over the cap the record follows the clock.
class StaminaService : public BaseService {
public:
    static constexpr int32_t kBaseMaxStamina = 30;
    static constexpr int64_t kSecondsPerPoint = 300;
    static constexpr int64_t kGraceSeconds = 5;

    explicit StaminaService(const ServerTime& clock) : clock_(clock) {}

    // Fails when the cache has no stamina money record.
    platform::Task<void> AddByTime();

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
