#pragma once

#include <cstdint>
#include <string>

#include "data/static_data/mission_info.h"

namespace QARVO::Model::DB {
class GrowthFound;
}

namespace QARVO::Lobby::RedDot {

// The counts that several badges share, and the recounts of each group of badges.
class MissionRedDotHelper {
public:
    // 1 when some quest of the kind is reached and not yet rewarded, else 0.
    static int32_t GetMissionRedDotCount(MissionType missionType);
    static void RefreshMissionModels();
};

class MapRedDotHelper {
public:
    static void RefreshMapModels();
};

class ShopRedDotHelper {
public:
    static void RefreshShopModels();
};

class GrowthFoundRedDotHelper {
public:
    // The rows of the growth-fund page that the account's level reached and that some track has not
    // received yet.
    static int32_t GetRedDotCount(uint8_t page);
    static bool CheckCondition(const QARVO::Model::DB::GrowthFound& growthFound, int32_t rewardInfoLevel);
    static void RefreshGrowthFoundModels();
};

class EventAchievemenRedDotHelper {
public:
    // The reward steps of the running event that its counter reached and that are not yet taken.
    static int32_t GetMissionRewardRedDotCount(const std::string& eventId);
    // 1 when some mission of the running event is reached and not yet rewarded, else 0.
    static int32_t GetMissionRedDotCount(const std::string& eventId);
    static void RefreshnModels();
};

class EventDiceMarbleRedDotHelper {
public:
    static int32_t GetMissionRedDotCount() { return 0; }
    static int32_t GetMissionRewardRedDotCount() { return 0; }
    static void RefreshEventDiceMarbleMissionModels();
};

}  // namespace QARVO::Lobby::RedDot
