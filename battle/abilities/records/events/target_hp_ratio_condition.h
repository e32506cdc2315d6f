#pragma once

#include <tuple>

#include "data/json/json_member.h"

namespace QARVO::Play::Entities {
class IEntity;
}
namespace QARVO::Play::EventAction {
class EventContext;
}

// A hit-point condition on a target. With isBigger it holds while the target's ratio is at most HpRatio,
// otherwise while it is at least HpRatio; both ends included. The default holds for every target with
// hit points.
class TargetHpRatioEventActionConditionInfo {
public:
    float HpRatio = 0;
    bool isBigger = false;

    // False for a target without hit points or whose ratio is not a number.
    bool IsConditionMatch(const QARVO::Play::Entities::IEntity& target, const QARVO::Play::EventAction::EventContext& context) const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("HpRatio", &TargetHpRatioEventActionConditionInfo::HpRatio),
                          Member("isBigger", &TargetHpRatioEventActionConditionInfo::isBigger)};
    }
};
