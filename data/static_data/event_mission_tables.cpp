/*
 * Resolves the fixed reward id of an event reward into a row pointer.
 */
#include "data/static_data/event_mission_tables.h"

#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

void EventRewardInfo::PostProcess() { FixedRewardInfo = FindFixedReward(FixedRewardId); }

}  // namespace QARVO::StaticData
