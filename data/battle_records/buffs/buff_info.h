#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/common/record_contracts.h"
#include "data/json/json_member.h"
#include "data/json/poly_family.h"
#include "data/static_data/status_delta.h"
#include "foundation/event_disp/params/action_type.h"
#include "foundation/event_disp/params/attack_attribute.h"
#include "platform/core/enum_reflection.h"

class IBuff;

namespace QARVO::Play::Entities {
class IEntity;
}
namespace QARVO::Play::GSystem {
struct BuffContext;
}

// The rule for an attach while the same buff of the same caster is held.
QARVO_ENUM(BuffStackType, int32_t, Undefined = 0, Stack = 1, Reset = 2, ResetAndStack = 3, Remove = 4)
QARVO_ENUM(CrowdControlType, int32_t, EventCancel = 0)

// One buff as designed: icon and message, how long it lasts, how attaches stack, which buffs block it,
// the effect it shows and the buff that follows it; the kind says what it does. Records are never
// changed during a battle.
class BuffInfo : public IHaveStatusIcon {
public:
    // Equals the data record's Id.
    std::string Id;
    int32_t BuffIconId = 0;
    std::string Message;
    // Stack limit per caster; negative: unlimited.
    int32_t MaxStackCount = 0;
    // Seconds; negative: never ends by time; 0: ends on the first update.
    float Duration = 0;
    BuffStackType StackType = BuffStackType::Reset;
    std::vector<std::string> ConflictBuffIds;
    // Looping effect shown while the buff is held.
    std::string EffectId;
    // Attached to the holder one frame after this buff is detached; empty for none.
    std::string DetachBuffId;

    virtual ~BuffInfo() = 0;

    // A new buff of the record's kind for an attach in `context` by `caster` (may be null); nullptr
    // when the kind cannot act for that caster.
    virtual std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context,
                                              QARVO::Play::Entities::IEntity* caster) const = 0;

    std::vector<int32_t> GetStatusIconIds() const override { return {BuffIconId}; }
    // Whether a held buff (by buff id, in any order) blocks this one: the first conflict id, in list
    // order, that a held buff carries.
    bool CheckConflictBuff(const std::vector<std::string>& heldBuffIds) const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &BuffInfo::Id),
                          Member("BuffIconId", &BuffInfo::BuffIconId),
                          Member("Message", &BuffInfo::Message),
                          Member("MaxStackCount", &BuffInfo::MaxStackCount),
                          Member("Duration", &BuffInfo::Duration),
                          Member("StackType", &BuffInfo::StackType),
                          Member("ConflictBuffIds", &BuffInfo::ConflictBuffIds),
                          Member("EffectId", &BuffInfo::EffectId),
                          Member("DetachBuffId", &BuffInfo::DetachBuffId)};
    }

protected:
    BuffInfo() = default;
    BuffInfo(const BuffInfo&) = default;
    BuffInfo& operator=(const BuffInfo&) = default;
};

template <>
struct PolyFamily<BuffInfo> {
    static const PolyFamilyTable<BuffInfo>& Table();
};

// Hits its holder every IntervalSeconds.
class IntervalTimingBuffInfo : public BuffInfo {
public:
    float IntervalSeconds = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("IntervalSeconds", &IntervalTimingBuffInfo::IntervalSeconds)});
    }

protected:
    IntervalTimingBuffInfo() = default;
};

// Damage over time: the caster's attack damage times DamageRate, fixed at attach time.
class DotDamageBuffInfo : public IntervalTimingBuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    float DamageRate = 0;
    ::AttackAttribute AttackAttribute = AttackAttribute::Undefined;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntervalTimingBuffInfo::JsonMembers(),
                              std::tuple{Member("DamageRate", &DotDamageBuffInfo::DamageRate),
                                         Member("AttackAttribute", &DotDamageBuffInfo::AttackAttribute)});
    }
};

// Acts once after IntervalSeconds.
class OnceIntervalTimingBuffInfo : public BuffInfo {
public:
    float IntervalSeconds = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(),
                              std::tuple{Member("IntervalSeconds", &OnceIntervalTimingBuffInfo::IntervalSeconds)});
    }

protected:
    OnceIntervalTimingBuffInfo() = default;
};

// One delayed hit of the caster's attack damage times DamageRate.
class DamageBuffInfo : public OnceIntervalTimingBuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    float DamageRate = 1;
    ::AttackAttribute AttackAttribute = AttackAttribute::Undefined;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(OnceIntervalTimingBuffInfo::JsonMembers(),
                              std::tuple{Member("DamageRate", &DamageBuffInfo::DamageRate),
                                         Member("AttackAttribute", &DamageBuffInfo::AttackAttribute)});
    }
};

// A stat modifier while held; with SyncLifeTime it lasts as long as its caster.
class StatusBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    ::StatusDelta StatusDelta;
    bool SyncLifeTime = false;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("StatusDelta", &StatusBuffInfo::StatusDelta),
                                                                  Member("SyncLifeTime", &StatusBuffInfo::SyncLifeTime)});
    }
};

class InvincibleBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
};

// The holder's death offers its death triggers again ("Whean" is the name the data carries).
class InvokeEventTriggerWheanDeadBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
};

// At the most stacks, attaches AttachBuffId.
class AttachBuffWhenMaxStackBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    std::string AttachBuffId;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("AttachBuffId", &AttachBuffWhenMaxStackBuffInfo::AttachBuffId)});
    }
};

// At the most stacks, runs the event EventId built for the caster.
class ActiveEventWhenMaxStackBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    std::string EventId;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("EventId", &ActiveEventWhenMaxStackBuffInfo::EventId)});
    }
};

// Reserves template TemplateIndex for the next start of action ActionIndex of container ActionType.
class ChangeVariableTemplateIndexBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    ::ActionType ActionType = ActionType::Attack;
    int32_t ActionIndex = 0;
    int32_t TemplateIndex = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(),
                              std::tuple{Member("ActionType", &ChangeVariableTemplateIndexBuffInfo::ActionType),
                                         Member("ActionIndex", &ChangeVariableTemplateIndexBuffInfo::ActionIndex),
                                         Member("TemplateIndex", &ChangeVariableTemplateIndexBuffInfo::TemplateIndex)});
    }
};

// Scales the holder's hit collider.
class ChangeAttackColliderBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    float SizeRate = 1;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("SizeRate", &ChangeAttackColliderBuffInfo::SizeRate)});
    }
};

class CrowdControlBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    CrowdControlType CCType = CrowdControlType::EventCancel;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("CCType", &CrowdControlBuffInfo::CCType)});
    }
};

// Pauses the holder's skill charging for StopTime seconds.
class StopCoolTimeBuffInfo : public BuffInfo {
public:
    std::shared_ptr<IBuff> CreateBuff(const QARVO::Play::GSystem::BuffContext& context, QARVO::Play::Entities::IEntity* caster) const override;
    float StopTime = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BuffInfo::JsonMembers(), std::tuple{Member("StopTime", &StopCoolTimeBuffInfo::StopTime)});
    }
};
