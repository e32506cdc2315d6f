#pragma once

#include <functional>
#include <string>
#include <vector>

class GuideQuestInfo;
namespace QARVO::StaticData {
class AttendanceInfo;
class EventRewardInfo;
class QuestEventInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Lobby::Quest {

// What the quest and event screens ask of the mission and account services. A hook left empty goes
// to the signed-in player's services (fire-and-forget); tests install their own. Main thread only.
struct QuestScreenNeighbours {
    std::function<void(const std::string& missionId)> CompleteMission;
    std::function<void(const std::vector<std::string>& missionIds)> CompleteAllMission;
    std::function<void(const ::GuideQuestInfo* info)> CompleteGuideMission;
    std::function<void(const StaticData::QuestEventInfo* info)> CompleteEventMission;
    std::function<void(const StaticData::EventRewardInfo* info)> CompleteEventReward;
    // AccountService::RewardAttend.
    std::function<void(const StaticData::AttendanceInfo& info, bool addProgress)> RewardAttend;

    static QuestScreenNeighbours& Installed();
    static void RequestCompleteMission(const std::string& missionId);
    static void RequestCompleteAllMission(const std::vector<std::string>& missionIds);
    static void RequestCompleteGuideMission(const ::GuideQuestInfo* info);
    static void RequestCompleteEventMission(const StaticData::QuestEventInfo* info);
    static void RequestCompleteEventReward(const StaticData::EventRewardInfo* info);
    static void RequestRewardAttend(const StaticData::AttendanceInfo& info, bool addProgress);
};

}  // namespace QARVO::Lobby::Quest
