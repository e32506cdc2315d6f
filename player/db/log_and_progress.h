#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "data/vocabulary/money_type.h"

class ServerTime;

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::InternalService {

// The progress-counter deltas of one request, gathered as it spends, grants and counts, and queued
// into its write batch by Execute. Keys keep the order they were first raised in; a zero amount or
// an empty key makes no entry. Made fresh for each request.
class LogAndProgress {
public:
    using Changes = InsertionOrderedMap<std::string, uint64_t>;

    virtual ~LogAndProgress() = default;

    // The hook the player rules count through; by default the delta of `key`.
    virtual void AddProgress(std::string_view key, uint64_t amount) { AddChangeProgress(key, amount); }

    // The progress of a money change: a spend of Gold, Jewel or Stamina adds its absolute amount to
    // "Use_Gold", "Use_Jewel" or "Use_Stamina"; gains, other kinds and a zero amount add nothing.
    void MoneyChange(MoneyType type, int64_t amount, bool isGain);

    void AddChangeProgress(std::string_view key, uint64_t amount);
    void AddChangeProgress(const std::vector<std::string>& keys, uint64_t amount);
    void AddChangeProgress(const Changes& changes);
    void AddChangeRewardValue(std::string_view key, uint64_t amount);

    const Changes& GetProgressChanges() const { return _progressChanges; }
    const Changes& GetRewardValueChanges() const { return _progressRewardValueChanges; }

    // Queues the claimed values, then every raised counter together with the open quest and running
    // event counters its key feeds (the same delta each), and empties both maps. Deltas add up with
    // 64-bit wrap-around.
    void Execute(TabulonBatch& batch, const ServerTime& clock);

private:
    static void Add(Changes& changes, std::string_view key, uint64_t amount);

    Changes _progressChanges;
    Changes _progressRewardValueChanges;
};

}  // namespace QARVO::Server::InternalService
