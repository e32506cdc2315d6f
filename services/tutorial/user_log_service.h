#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/async/task.h"
#include "player/db/user_log.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// Loads the player's daily activity logs at log-in and deletes those more than a calendar month old
// (and those whose date key does not read). Keeps no state; main thread only.
class UserLogService : public BaseService {
public:
    using UserLogs = std::vector<std::shared_ptr<Model::DB::UserLog>>;

    explicit UserLogService(const ServerTime& clock) : clock_(clock) {}

    // The kept logs; none when the player has no log at all. The deletions (an empty batch when
    // there are none) are committed before it answers. Fails when the read or the commit fails.
    platform::Task<std::optional<UserLogs>> GetAllUserLog();

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
