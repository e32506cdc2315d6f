#pragma once

#include <string>
#include <vector>

#include "data/static_data/mission_info.h"
#include "platform/async/task_handle.h"
#include "services/base_service.h"
#include "services/daily/time_reward_service.h"

class ServerTime;
class GuideQuestInfo;
class RaidQuestInfo;

namespace QARVO::StaticData {
class QuestEventInfo;
class EventRewardInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Server::Service {

// Claims the rewards of finished quests and achievements, of the guide quest line, of raid quests
// and of event quests and event point tiers, and runs the lobby's periodic quest reset. A claim
// raises the quest counter's RewardedValue to the claimed target, so tiers of one counter are taken
// one by one and a higher tier covers the lower ones. Every claim is checked against the player
// cache first; a refused claim changes nothing. Main thread only.
class MissionService : public BaseService {
public:
    explicit MissionService(const ServerTime& clock) : clock_(clock), timeRewards_(clock) {}

    platform::Task<void> CompleteMission(std::string missionId);
    platform::Task<void> CompleteAllMission(std::vector<std::string> missionIds);
    platform::Task<void> CompleteAllMission(::MissionType missionType);
    // Only the current guide step can be claimed.
    platform::Task<void> CompleteGuideMission(const ::GuideQuestInfo* questInfo);
    platform::Task<void> CompleteRaidMission(const ::RaidQuestInfo* questInfo);
    platform::Task<void> CompleteEventMission(const StaticData::QuestEventInfo* questInfo);
    platform::Task<void> CompleteEventReward(const StaticData::EventRewardInfo* eventRewardInfo);
    // The daily and weekly quest resets when due, the counters of events that are over, and the
    // timed-reward resets, in one commit.
    platform::Task<void> ResetQuest();

    // The guide step the player is on: the "GuideQuest" counter's value, 1 without one.
    static uint64_t CurrentGuideStep();

private:
    const ServerTime& clock_;
    TimeRewardService timeRewards_;
};

}  // namespace QARVO::Server::Service
