/*
 * Carries the requests of the quest and event screens to whoever answers them, through one shared
 * set of hooks. Each request tries its own hook first, and a filled hook takes the call whole, so
 * the default path is skipped. Without one, claims, draws and attendance go to a service of the
 * signed-in player as a detached task, and neither a result nor a failure comes back to the
 * caller. With no hook and no player the request is dropped silently. Flying icons go to the lobby
 * instead and start within the call.
 */
#include "lobby/screens/quest/quest_screen_neighbours.h"

#include "app/services/service_manager.h"
#include "lobby/screens/main/lobby_manager.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "platform/async/fire_and_forget.h"

namespace QARVO::Lobby::Quest {

QuestScreenNeighbours& QuestScreenNeighbours::Installed() {
    // Built on the first call and kept until the program ends, so a hook that one test installs
    // also answers the next test unless it is emptied again.
    static QuestScreenNeighbours hooks;
    return hooks;
}

void QuestScreenNeighbours::RequestCompleteMission(const std::string& missionId) {
    // An empty std::function tests false here; calling it unchecked would throw
    // std::bad_function_call.
    if (const auto& hook = Installed().CompleteMission) return hook(missionId);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Missions.CompleteMission(missionId), "mission claim");
    }
}

void QuestScreenNeighbours::RequestCompleteAllMission(const std::vector<std::string>& missionIds) {
    if (const auto& hook = Installed().CompleteAllMission) return hook(missionIds);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Missions.CompleteAllMission(missionIds), "mission claims");
    }
}

void QuestScreenNeighbours::RequestCompleteGuideMission(const ::GuideQuestInfo* info) {
    // The row pointer is passed on unchecked and is not owned here.
    if (const auto& hook = Installed().CompleteGuideMission) return hook(info);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Missions.CompleteGuideMission(info), "guide claim");
    }
}

void QuestScreenNeighbours::RequestCompleteEventMission(const StaticData::QuestEventInfo* info) {
    if (const auto& hook = Installed().CompleteEventMission) return hook(info);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Missions.CompleteEventMission(info), "event mission claim");
    }
}

void QuestScreenNeighbours::RequestCompleteEventReward(const StaticData::EventRewardInfo* info) {
    if (const auto& hook = Installed().CompleteEventReward) return hook(info);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Missions.CompleteEventReward(info), "event milestone claim");
    }
}

void QuestScreenNeighbours::RequestRewardAttend(const StaticData::AttendanceInfo& info, bool addProgress) {
    if (const auto& hook = Installed().RewardAttend) return hook(info, addProgress);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Account.RewardAttend(info, addProgress), "attendance claim");
    }
}

void QuestScreenNeighbours::RequestPlayGacha(const std::string& eventId, int32_t drawCount) {
    if (const auto& hook = Installed().PlayGacha) return hook(eventId, drawCount);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Gacha.PlayGacha(eventId, drawCount), "gacha draw");
    }
}

void QuestScreenNeighbours::RequestReceiveStackPointRewards(const std::string& eventId) {
    if (const auto& hook = Installed().ReceiveStackPointRewards) return hook(eventId);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->StackPoints.ReceiveRewards(eventId), "stack point rewards");
    }
}

void QuestScreenNeighbours::RequestFlyIcons(std::shared_ptr<const platform::SpriteFrame> icon, int64_t amount, platform::Vector2 to) {
    // The icon is moved on two paths, but this one returns, so the lobby path below still holds
    // the full pointer.
    if (const auto& hook = Installed().FlyIcons) return hook(std::move(icon), amount, to);
    LobbyManager* lobby = LobbyManager::Instance();
    // A missing lobby and a lobby without flying icons end the same way: nothing flies.
    if (MainView::Top::UIMoveIcons* icons = lobby ? lobby->MoveIcons() : nullptr) icons->Show(std::move(icon), amount, to, {}, {});
}

}  // namespace QARVO::Lobby::Quest
