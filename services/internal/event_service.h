#pragma once

#include <string>
#include <vector>

#include "services/internal/progress_key_table.h"

class ServerTime;

namespace QARVO::StaticData {
class EventInfo;
}

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::InternalService {

// The lobby events' counters: which counters a raised key feeds while an event runs, and the
// removal of the counters of events that are over. The feeding table is built on first use and
// kept until the next event reset, so an event that starts in between counts from that reset on.
// Main thread only.
class EventService {
public:
    // For every event whose window holds the server time: its base key to its points key, and each
    // of its achievements' base keys to the achievement's counter key (built when empty).
    static const ProgressKeyTable& GetAddEventProgressKey(const ServerTime& clock);
    // The same table, new, of the events that are over for this player: outside their window, or
    // for newcomers only once the player is none.
    static ProgressKeyTable GetRemoveEventProgressKey(const ServerTime& clock);
    static void SetProgressKey(const StaticData::EventInfo& eventInfo, ProgressKeyTable& progressKeys);
    // Adds the key under its base key unless it is listed there.
    static void AddKey(ProgressKeyTable& progressKeys, const std::string& baseProgressKey, const std::string& progressKey);
    // Deletes the counters of the events that are over and clears the feeding table.
    static void ResetEventProgress(TabulonBatch& batch, const ServerTime& clock);
    // Queues the deletion of the state document of every event not enabled now.
    static void RemoveGameEvent(TabulonBatch& batch, const ServerTime& clock);
    static void RemoveEventData(TabulonBatch& batch, const ServerTime& clock) { RemoveGameEvent(batch, clock); }
    // The stack-point receipt key of the stack-point event in (or out of) its window; empty without one.
    static std::vector<std::string> GetStackEventProgressKey(bool isInPeriod, const ServerTime& clock);

    static void ClearTable() { InPeriodEventProgressKeys.Clear(); }

private:
    static inline ProgressKeyTable InPeriodEventProgressKeys;
};

}  // namespace QARVO::Server::InternalService
