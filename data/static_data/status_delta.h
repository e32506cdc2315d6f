#pragma once

#include <tuple>

#include "data/json/json_member.h"
#include "data/static_data/status_modify_type.h"
#include "data/static_data/status_type.h"

// One stat change: the unit of every stat bonus in the design data (gear main stats, sub-stats, pass
// perks) and of the battle's stat modifiers.
struct StatusDelta {
    StatusType Type = StatusType::Undefined;
    StatusModifyType ModifyType = StatusModifyType::Undefined;
    float Value = 0;

    bool IsValid() const { return Type != StatusType::Undefined; }
    void SetInvalid() { Type = StatusType::Undefined; }
    StatusDelta Clone() const { return *this; }
    // A factor shows as what it adds: 1.2 shows as 0.2.
    float GetUIValue() const { return ModifyType == StatusModifyType::Multiply ? Value - 1 : Value; }

    friend bool operator==(const StatusDelta&, const StatusDelta&) = default;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Type", &StatusDelta::Type), Member("ModifyType", &StatusDelta::ModifyType),
                          Member("Value", &StatusDelta::Value)};
    }
};
