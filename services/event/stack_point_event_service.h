#pragma once

#include <string>

#include "platform/async/task_handle.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::StaticData {
class EventInfo;
}

namespace QARVO::Server::Service {

// The step rewards of a stack-point event. The event's points are its progress counter, raised in
// play through the event's base key while the event runs; the steps taken are the rewarded value of
// the counter "StackPoint_" + event id, raised to the required points of the highest step taken.
// A claim takes every step that the points reached and that is not taken yet, at once, so no step
// is ever passed over. A refused claim writes nothing and sends nothing. Main thread only.
class StackPointEventService : public BaseService {
public:
    explicit StackPointEventService(const ServerTime& clock) : clock_(clock) {}

    // Grants the rewards of the reached, untaken steps as one bundle with the reward popup, marks
    // them taken and sends OnRewardEvent; refused while the event is not running or with no such step.
    platform::Task<void> ReceiveRewards(std::string eventId);

    // The points of the event and the required points of its highest step taken.
    static uint64_t PointsOf(const StaticData::EventInfo& eventInfo);
    static uint64_t TakenUpTo(const StaticData::EventInfo& eventInfo);
    // Whether some step is reached and not taken.
    static bool HasReceivable(const StaticData::EventInfo& eventInfo);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
