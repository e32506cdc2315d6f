#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/vocabulary/money_type.h"
#include "player/db/log_and_progress.h"

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::InternalService {

// Applies progress deltas to the cached counters (MyInfo.Progresses), queues the changed counters
// into the request's batch, and deletes counters at resets. Each call that changed a counter sends
// OnProgressChanged with the keys in the order they changed. Main thread only.
class ProgressService {
public:
    // Adds each delta to the counter's Value (64-bit wrap-around), creating the counter at the
    // delta when it is not cached, and queues it.
    static void SetAll(TabulonBatch& batch, const LogAndProgress::Changes& changes);
    // The same on RewardedValue; a created counter has Value 0.
    static void SetRewardValueAll(TabulonBatch& batch, const LogAndProgress::Changes& changes);
    // A spend of Gold, Jewel or Stamina counted on its use key; gains are not counted.
    static void MoneyChange(MoneyType type, int64_t value, bool isGain, LogAndProgress& logAndProgress);
    // A non-zero count on both use keys of the material or box; nothing for another id.
    static void UseMaterial(std::string_view material, int32_t value, LogAndProgress& logAndProgress);
    // Removes the cached counters among `progressKeys` and queues their deletion in one list write;
    // keys without a counter are skipped.
    static void ResetProgress(TabulonBatch& batch, const std::vector<std::string>& progressKeys);
};

}  // namespace QARVO::Server::InternalService
