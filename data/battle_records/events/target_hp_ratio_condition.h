#pragma once

#include <cmath>
#include <tuple>

#include "data/json/json_member.h"

// A hit-point condition on a target. With isBigger it holds while the target's ratio is at most HpRatio,
// otherwise while it is at least HpRatio; both ends included. The default holds for every target with
// hit points.
class TargetHpRatioEventActionConditionInfo {
public:
    float HpRatio = 0;
    bool isBigger = false;

    // Whether a target whose hit points stand at `hpRatio` of its most holds it; false for a ratio that is
    // not a number (a target without hit points matches nothing, and its caller does not ask).
    bool IsConditionMatch(float hpRatio) const {
        if (std::isnan(hpRatio)) return false;
        return isBigger ? hpRatio <= HpRatio : hpRatio >= HpRatio;
    }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("HpRatio", &TargetHpRatioEventActionConditionInfo::HpRatio),
                          Member("isBigger", &TargetHpRatioEventActionConditionInfo::isBigger)};
    }
};
