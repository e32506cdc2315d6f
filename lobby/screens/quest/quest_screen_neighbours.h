#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/vector2.h"

class GuideQuestInfo;
namespace platform {
class SpriteFrame;
}
namespace QARVO::StaticData {
class AttendanceInfo;
class EventRewardInfo;
class QuestEventInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Lobby::Quest {

// What the quest and event screens ask of the mission, account and gacha services and of the lobby's
// flying icons. A hook left empty goes
// to the signed-in player's services (fire-and-forget); tests install their own. Main thread only.
struct QuestScreenNeighbours {
    std::function<void(const std::string& missionId)> CompleteMission;
    std::function<void(const std::vector<std::string>& missionIds)> CompleteAllMission;
    std::function<void(const ::GuideQuestInfo* info)> CompleteGuideMission;
    std::function<void(const StaticData::QuestEventInfo* info)> CompleteEventMission;
    std::function<void(const StaticData::EventRewardInfo* info)> CompleteEventReward;
    // AccountService::RewardAttend.
    std::function<void(const StaticData::AttendanceInfo& info, bool addProgress)> RewardAttend;
    // GachaEventService::PlayGacha.
    std::function<void(const std::string& eventId, int32_t drawCount)> PlayGacha;
    // StackPointEventService::ReceiveRewards.
    std::function<void(const std::string& eventId)> ReceiveStackPointRewards;
    // The lobby's flying icons: `amount` icons fly to the UI point `to`.
    std::function<void(std::shared_ptr<const platform::SpriteFrame> icon, int64_t amount, platform::Vector2 to)> FlyIcons;

    static QuestScreenNeighbours& Installed();
    static void RequestCompleteMission(const std::string& missionId);
    static void RequestCompleteAllMission(const std::vector<std::string>& missionIds);
    static void RequestCompleteGuideMission(const ::GuideQuestInfo* info);
    static void RequestCompleteEventMission(const StaticData::QuestEventInfo* info);
    static void RequestCompleteEventReward(const StaticData::EventRewardInfo* info);
    static void RequestRewardAttend(const StaticData::AttendanceInfo& info, bool addProgress);
    static void RequestPlayGacha(const std::string& eventId, int32_t drawCount);
    static void RequestReceiveStackPointRewards(const std::string& eventId);
    static void RequestFlyIcons(std::shared_ptr<const platform::SpriteFrame> icon, int64_t amount, platform::Vector2 to);
};

}  // namespace QARVO::Lobby::Quest
