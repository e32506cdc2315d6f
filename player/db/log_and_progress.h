#pragma once

#include <cstdint>
#include <string_view>

#include "data/vocabulary/money_type.h"

namespace QARVO::Server::InternalService {

// The progress counters that one request raises as it spends and grants; the service that owns the
// request writes them with the request's batch.
class LogAndProgress {
public:
    virtual ~LogAndProgress() = default;

    // Adds `amount` to the counter named `key`.
    virtual void AddProgress(std::string_view key, uint64_t amount) = 0;

    // The progress of a money change: a spend of Gold, Jewel or Stamina adds its absolute amount to
    // "Use_Gold", "Use_Jewel" or "Use_Stamina"; gains, other kinds and a zero amount add nothing.
    void MoneyChange(MoneyType type, int64_t amount, bool isGain);
};

}  // namespace QARVO::Server::InternalService
