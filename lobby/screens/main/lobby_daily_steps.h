#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/task.h"
#include "platform/datetime/date_time.h"

namespace QARVO::Lobby {

// The service calls the lobby main screen makes for its daily refresh, the attendance check-in, the
// account level-up and a nickname change. Each is the signed-in player's service unless a tool or a
// test installs its own. Main thread only.
struct LobbyDailySteps {
    std::function<platform::Task<void>()> ResetAllShopHistory;
    std::function<platform::Task<void>()> ResetQuest;
    std::function<platform::Task<void>()> SetBattlePowerRanking;
    std::function<platform::Task<int32_t>(platform::DateTime local)> GetSeasonNumber;
    // Counts today's attendance and stores the records in the player cache; a failure stores nothing.
    std::function<platform::Task<void>()> SetAttendance;
    // True when the account gained a level (its popup is then shown by the service).
    std::function<platform::Task<bool>()> AccountLevelUp;
    // True once the price was paid and the new name stored.
    std::function<platform::Task<bool>(std::string nickName)> ChangeNickName;

    // The installed steps; an empty step falls back to the player's service.
    static LobbyDailySteps& Installed();
    // The installed steps, empty ones filled from the player's services (which must exist).
    static LobbyDailySteps Resolved();
};

}  // namespace QARVO::Lobby
