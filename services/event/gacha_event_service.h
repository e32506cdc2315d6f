#pragma once

#include <cstdint>
#include <string>

#include "platform/async/task_handle.h"
#include "player/db/error_code.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::StaticData {
class GachaEventInfo;
}

namespace QARVO::Server::Service {

// Draws of a gacha event: each draw spends the event's exchange item (its count per draw) and
// takes one reward from the event's random reward, while the event runs and, when the event sets
// a limit, while the draws so far (the counter "GachaEvent_" + event id) leave room. A refused draw
// writes nothing and sends nothing. Main thread only.
class GachaEventService : public BaseService {
public:
    static constexpr int32_t kManyDrawCount = 10;

    explicit GachaEventService(const ServerTime& clock) : clock_(clock) {}

    // `drawCount` draws at once (1 or kManyDrawCount); ends with OnRewardEventGacha carrying what
    // was granted, after the commit.
    platform::Task<void> PlayGacha(std::string eventId, int32_t drawCount);

    // Whether `drawCount` draws of the event can be made now, and why not.
    ErrorCode CheckPlay(const StaticData::GachaEventInfo& gachaEventInfo, int32_t drawCount) const;

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
