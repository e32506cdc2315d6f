#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"

namespace QARVO::EventDisp {

// What a purchase paid with in-game currency granted.
class OnPurchaseParam : public EventParamType {
public:
    std::shared_ptr<StaticData::RewardInfo> RewardInfo;
};

// The reward a reward popup showed; UseIncomeGold is set only by the general reward popup.
class OnRewardEndParam : public EventParamType {
public:
    std::shared_ptr<StaticData::RewardInfo> RewardInfo;
    bool UseIncomeGold = false;
};

// The keys of the progress counters that changed.
class OnProgressChangedParam : public EventParamType {
public:
    std::vector<std::string> ChangedProcessKey;
};

class OnRewardEventGachaParam : public EventParamType {
public:
    std::shared_ptr<StaticData::RewardInfo> RewardInfo;
};

class OnRewardLotteryEventParam : public EventParamType {
public:
    std::shared_ptr<StaticData::RewardInfo> RewardInfo;
    std::shared_ptr<Model::DB::GameEvent> GameEvent;
    std::string SelectedSubId;
};

}  // namespace QARVO::EventDisp
