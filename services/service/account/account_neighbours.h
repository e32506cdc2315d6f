#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/datetime/date_time.h"
#include "player/db/friend.h"
#include "player/db/ranking.h"
#include "player/db/time_reward.h"

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server::Service {

// What the account service asks of the pieces around it: the profile and ranking stores, the timed
// rewards, the popups, the message box, quitting and analytics. `Standard()` wires the app's message
// box, the application quit and the timed-reward read; the other hooks are installed by their owners
// when they start, and a hook left empty answers none (or does nothing), so the log-in runs headless.
// Main thread only.
struct AccountNeighbours {
    using TimeRewards = std::vector<std::shared_ptr<Model::DB::TimeReward>>;

    // The weekly ranking season at the given local time.
    std::function<platform::Task<int32_t>(platform::DateTime)> GetSeasonNumber;
    // The player's own public profile by account number; null when missing.
    std::function<platform::Task<std::shared_ptr<Model::DB::Friend>>(int64_t)> GetFriend;
    // The player's entry of the season by account number; null when missing.
    std::function<platform::Task<std::shared_ptr<Model::DB::Ranking>>(int32_t, int64_t)> GetRanking;
    // Every timed-reward record; none when there are none.
    std::function<platform::Task<std::optional<TimeRewards>>()> GetAllTimeReward;
    // Republishes the public profile from the cached account.
    std::function<platform::Task<void>()> SetFriend;
    // RewardPopup.Show(bundle, hideOtherPopup false, isOrder false, useIncomeGold true).
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>)> ShowRewardPopup;
    // LevelUpRewardPopup.Show(bundle, hideOtherPopup false, isOrder true).
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>)> ShowLevelUpRewardPopup;
    // An OK-only message box with an empty title and no close button on the full-screen canvas,
    // lobby hidden, whose OK runs `onOk`.
    std::function<void(std::string message, std::function<void()> onOk)> ShowMessageBox;
    std::function<void()> Quit;
    // An analytics event by name ("LogIn", "NewAccount").
    std::function<void(std::string_view)> LogEvent;

    static AccountNeighbours Standard();
};

}  // namespace QARVO::Server::Service
