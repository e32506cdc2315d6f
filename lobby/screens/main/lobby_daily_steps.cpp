/*
 * Supplies the lobby's service calls as replaceable functions. Installed holds the shared,
 * changeable set, and Resolved returns a copy whose empty entries call the signed-in player's
 * services. The main screen's coroutines take such a copy before they call a step.
 */
#include "lobby/screens/main/lobby_daily_steps.h"

#include <stdexcept>
#include <utility>

#include "app/services/service_manager.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby {
namespace {

PlayerServices& Player() {
    PlayerServices* player = ServiceManager::Instance().Player.get();
    if (!player) throw std::logic_error("the lobby needs the signed-in player's services");
    return *player;
}

platform::Task<void> AttendAndStore() {
    auto attending = Player().Account.Attend();
    auto records = co_await attending;
    // Without records the cached attendances stay as they were.
    if (records) MyInfo::SetAttendances(&*records);
}

}  // namespace

LobbyDailySteps& LobbyDailySteps::Installed() {
    static LobbyDailySteps steps;
    return steps;
}

LobbyDailySteps LobbyDailySteps::Resolved() {
    // Works on a copy, so the defaults are not written into the installed set. Each default looks
    // the player up when it is called, not here, so that is when a missing player throws.
    LobbyDailySteps steps = Installed();
    if (!steps.ResetAllShopHistory) steps.ResetAllShopHistory = [] { return Player().Shop.ResetAllShopHistory(); };
    if (!steps.ResetQuest) steps.ResetQuest = [] { return Player().Missions.ResetQuest(); };
    if (!steps.SetBattlePowerRanking) steps.SetBattlePowerRanking = [] { return Player().Ranking.SetRanking(RankingType::BattlePower); };
    if (!steps.GetSeasonNumber) steps.GetSeasonNumber = [](platform::DateTime local) { return Player().Ranking.Store().GetSeasonNumber(local); };
    if (!steps.SetAttendance) steps.SetAttendance = [] { return AttendAndStore(); };
    if (!steps.AccountLevelUp) steps.AccountLevelUp = [] { return Player().Account.AccountLevelUp(); };
    if (!steps.ChangeNickName) steps.ChangeNickName = [](std::string name) { return Player().Account.ChangeNickName(std::move(name)); };
    return steps;
}

}  // namespace QARVO::Lobby
