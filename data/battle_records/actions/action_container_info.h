#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actions/action_info.h"
#include "data/battle_records/actions/action_types.h"
#include "data/json/json_member.h"
#include "data/json/poly_family.h"

// A skill: its cool time, status kind and ordered actions. The kind says how the owner's action
// component picks the action to start.
class ActionContainerInfo {
public:
    // Matches the record's Id.
    std::string Id;
    // Base cool time of the skill slot, seconds.
    float CoolTime = 0;
    ::ActionStatusType ActionStatusType = ActionStatusType::Basic;

    virtual ~ActionContainerInfo() = default;
    virtual ActionGroupConditionType Type() const = 0;
    // The container's actions in order. The pointers stay valid while the container lives.
    virtual std::vector<std::shared_ptr<ActionInfo>> GetActionInfos() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &ActionContainerInfo::Id), Member("CoolTime", &ActionContainerInfo::CoolTime),
                          Member("ActionStatusType", &ActionContainerInfo::ActionStatusType)};
    }

protected:
    ActionContainerInfo() = default;
    ActionContainerInfo(const ActionContainerInfo&) = default;
    ActionContainerInfo& operator=(const ActionContainerInfo&) = default;
};

template <>
struct PolyFamily<ActionContainerInfo> {
    static const PolyFamilyTable<ActionContainerInfo>& Table();
};

// One action; every call gives a new one-element list.
class NormalActionContainerInfo : public ActionContainerInfo {
public:
    std::shared_ptr<::ActionInfo> ActionInfo;

    ActionGroupConditionType Type() const override { return ActionGroupConditionType::None; }
    std::vector<std::shared_ptr<::ActionInfo>> GetActionInfos() const override { return {ActionInfo}; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActionContainerInfo::JsonMembers(), std::tuple{Member("ActionInfo", &NormalActionContainerInfo::ActionInfo)});
    }
};

// Each action, on reaching its cool time, starts the next.
class ChainActionContainerInfo : public ActionContainerInfo {
public:
    std::vector<std::shared_ptr<ActionInfo>> ActionInfos;

    ActionGroupConditionType Type() const override { return ActionGroupConditionType::Chain; }
    std::vector<std::shared_ptr<ActionInfo>> GetActionInfos() const override { return ActionInfos; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActionContainerInfo::JsonMembers(), std::tuple{Member("ActionInfos", &ChainActionContainerInfo::ActionInfos)});
    }
};

// Steps through the list when the next use comes within SequentialActionTime seconds.
class SequentialActionContainerInfo : public ActionContainerInfo {
public:
    float SequentialActionTime = 0;
    std::vector<std::shared_ptr<ActionInfo>> ActionInfos;

    ActionGroupConditionType Type() const override { return ActionGroupConditionType::Sequential; }
    std::vector<std::shared_ptr<ActionInfo>> GetActionInfos() const override { return ActionInfos; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActionContainerInfo::JsonMembers(),
                              std::tuple{Member("SequentialActionTime", &SequentialActionContainerInfo::SequentialActionTime),
                                         Member("ActionInfos", &SequentialActionContainerInfo::ActionInfos)});
    }
};

// Uses ChangedActionInfos while the owner carries the buff BuffId, ActionInfos otherwise; the list it
// gives holds both, the changed ones last.
class ChangableByBuffActionContainerInfo : public SequentialActionContainerInfo {
public:
    std::string BuffId;
    std::vector<std::shared_ptr<ActionInfo>> ChangedActionInfos;

    ActionGroupConditionType Type() const override { return ActionGroupConditionType::ChangableByBuff; }
    std::vector<std::shared_ptr<ActionInfo>> GetActionInfos() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(SequentialActionContainerInfo::JsonMembers(),
                              std::tuple{Member("BuffId", &ChangableByBuffActionContainerInfo::BuffId),
                                         Member("ChangedActionInfos", &ChangableByBuffActionContainerInfo::ChangedActionInfos)});
    }
};
