#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actions/action_types.h"
#include "data/battle_records/common/record_contracts.h"
#include "data/json/json_member.h"
#include "data/json/poly_family.h"

// The phase times that the action state machine reads of every action.
class ICommonActionInfo {
public:
    virtual ~ICommonActionInfo() = default;
    virtual float StartTime() const = 0;
    virtual float ActiveTime() const = 0;
};

// One action of a skill container, as designed; the action factory turns each kind into the runtime
// action of the same name without "Info". Records are shared, read-only, by every actor that uses
// the skill.
class ActionInfo : public ICommonActionInfo, public IHaveEffect {
public:
    // While the action runs the owner's contact attack is suppressed and its alive effect hidden.
    bool SkipAttack = false;
    // An invocation that is counted jumps the action to its end state.
    bool CanSkipAction = false;
    std::string StartingEffectId;
    std::string CutSceneEffectId;
    std::vector<std::string> StartingBuffIds;

    // Seconds of the ready state before the action starts.
    float StartTime() const override { return 0; }
    float ActiveTime() const override { return 0; }
    // Seconds of the finish state before the cool time.
    virtual float FinishTime() const { return 0; }

    // The part of every effect list: the starting and cut-in effects (empty ones too), then the effect
    // of each starting buff that has a record.
    std::vector<std::string> BaseEffectList() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("SkipAttack", &ActionInfo::SkipAttack), Member("CanSkipAction", &ActionInfo::CanSkipAction),
                          Member("StartingEffectId", &ActionInfo::StartingEffectId),
                          Member("CutSceneEffectId", &ActionInfo::CutSceneEffectId),
                          Member("StartingBuffIds", &ActionInfo::StartingBuffIds)};
    }

protected:
    ActionInfo() = default;
    ActionInfo(const ActionInfo&) = default;
    ActionInfo& operator=(const ActionInfo&) = default;
};

template <>
struct PolyFamily<ActionInfo> {
    static const PolyFamilyTable<ActionInfo>& Table();
};

// The base of every action kind: its phase times, animation and whether the owner keeps moving.
class ActiveActionInfo : public ActionInfo {
public:
    // False: the owner stops from the action's start state until its finish state.
    bool CanMove = true;
    ::AnimationType AnimationType = AnimationType::Skill_01;
    float ActionStartTime = 0;
    float ActionActiveTime = 0.01f;
    float ActionFinishTime = 0;
    // The action reports an attack speed of 1 instead of the owner's.
    bool IgnoreAttackSpeed = false;

    float StartTime() const override { return ActionStartTime; }
    float ActiveTime() const override { return ActionActiveTime; }
    float FinishTime() const override { return ActionFinishTime; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActionInfo::JsonMembers(),
                              std::tuple{Member("CanMove", &ActiveActionInfo::CanMove),
                                         Member("AnimationType", &ActiveActionInfo::AnimationType),
                                         Member("ActionStartTime", &ActiveActionInfo::ActionStartTime),
                                         Member("ActionActiveTime", &ActiveActionInfo::ActionActiveTime),
                                         Member("ActionFinishTime", &ActiveActionInfo::ActionFinishTime),
                                         Member("IgnoreAttackSpeed", &ActiveActionInfo::IgnoreAttackSpeed)});
    }

protected:
    ActiveActionInfo() = default;
};

// A kind that does its work once the passed part of the action reaches InvokeTiming.
class TimingActionInfo : public ActiveActionInfo {
public:
    float InvokeTiming = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActiveActionInfo::JsonMembers(), std::tuple{Member("InvokeTiming", &TimingActionInfo::InvokeTiming)});
    }

protected:
    TimingActionInfo() = default;
};
