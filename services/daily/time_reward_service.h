#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cloud/tabulon_crud.h"
#include "platform/async/task_handle.h"
#include "player/db/time_reward.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::Service {

// The timed records of the player: the daily ticket top-up, the weekly clearing of the challenge
// scores and the redeemed coupon codes. Every reset queues into the caller's batch; a coupon is
// its own request. Main thread only.
class TimeRewardService : public BaseService {
public:
    using Records = TabulonCRUD::Models<Model::DB::TimeReward>;

    explicit TimeRewardService(const ServerTime& clock) : clock_(clock) {}

    // Every timed record of the player; none when there are none.
    platform::Task<std::optional<Records>> GetAllTimeReward() const;
    // Tops the daily tickets up once per day; true when it ran.
    bool ResetDailyTimeReward(TabulonBatch& batch) const;
    // Deletes the four weekly challenge score counters once per week; true when it ran.
    bool ResetWeeklyTimeReward(TabulonBatch& batch) const;
    // Redeems the code as typed and toasts the outcome. A code of the wrong shape is unknown; a code
    // already redeemed, or whose redemption is still in flight, is used.
    platform::Task<void> RegistCoupon(std::string inputValue);

    // The consumables the daily top-up fills and the count it fills them to.
    static const std::vector<std::pair<std::string, int32_t>>& DailyTickets();

private:
    const ServerTime& clock_;
    std::set<std::string> pendingCoupons_;
};

}  // namespace QARVO::Server::Service
