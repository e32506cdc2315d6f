#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/actions/action_types.h"
#include "data/json/json_member.h"
#include "data/json/poly_family.h"
#include "foundation/event_disp/params/action_type.h"

// When an event fires: the root of the trigger records. Times are seconds, hit-point percents fractions of
// the maximum (0.5 is half). Null is the trigger that never fires.
class EventTriggerInfo {
public:
    // Most invocations; 0 or less: no limit.
    int32_t MaxCount = -1;
    // Speech shown when the trigger fires.
    std::string Message;

    virtual ~EventTriggerInfo() = default;
    virtual std::unique_ptr<EventTriggerInfo> Clone() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("MaxCount", &EventTriggerInfo::MaxCount), Member("Message", &EventTriggerInfo::Message)};
    }

protected:
    EventTriggerInfo() = default;
    EventTriggerInfo(const EventTriggerInfo&) = default;
    EventTriggerInfo& operator=(const EventTriggerInfo&) = default;
};

template <>
struct PolyFamily<EventTriggerInfo> {
    static const PolyFamilyTable<EventTriggerInfo>& Table();
};

class NullEventTriggerInfo : public EventTriggerInfo {
public:
    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<NullEventTriggerInfo>(*this); }
};

// Fires every interval of the carrier's living time; MInSeconds above 0 draws each interval between it and Seconds.
class IntervalEventTriggerInfo : public EventTriggerInfo {
public:
    float MInSeconds = 0;
    float Seconds = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<IntervalEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("MInSeconds", &IntervalEventTriggerInfo::MInSeconds),
                                         Member("Seconds", &IntervalEventTriggerInfo::Seconds)});
    }
};

// Fires when the carrier dies.
class DeathrattleEventTriggerInfo : public EventTriggerInfo {
public:
    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<DeathrattleEventTriggerInfo>(*this); }
};

// Fires when the hit-point ratio falls to HpPercent or below.
class HpBelowPercentEventTriggerInfo : public EventTriggerInfo {
public:
    float HpPercent = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<HpBelowPercentEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("HpPercent", &HpBelowPercentEventTriggerInfo::HpPercent)});
    }
};

// Fires when the hit-point ratio rises above HpPercent.
class HpAbovePercentEventTriggerInfo : public EventTriggerInfo {
public:
    float HpPercent = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<HpAbovePercentEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("HpPercent", &HpAbovePercentEventTriggerInfo::HpPercent)});
    }
};

// Fires every Seconds once the hit-point ratio has fallen to HpPercent.
class HpBelowPercentIntervalEventTriggerInfo : public EventTriggerInfo {
public:
    float HpPercent = 0;
    float Seconds = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<HpBelowPercentIntervalEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("HpPercent", &HpBelowPercentIntervalEventTriggerInfo::HpPercent),
                                         Member("Seconds", &HpBelowPercentIntervalEventTriggerInfo::Seconds)});
    }
};

// Fires every Seconds once the hit-point ratio has risen to HpPercent.
class HpAbovePercentIntervalEventTriggerInfo : public EventTriggerInfo {
public:
    float HpPercent = 0;
    float Seconds = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<HpAbovePercentIntervalEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("HpPercent", &HpAbovePercentIntervalEventTriggerInfo::HpPercent),
                                         Member("Seconds", &HpAbovePercentIntervalEventTriggerInfo::Seconds)});
    }
};

// Fires on every AttackCount-th counted attack; attacks within AttackCoolTime of the last counted one are not counted.
class AttackEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;
    int32_t AttackCount = 1;
    float AttackCoolTime = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<AttackEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &AttackEventTriggerInfo::CoolTime),
                                         Member("AttackCount", &AttackEventTriggerInfo::AttackCount),
                                         Member("AttackCoolTime", &AttackEventTriggerInfo::AttackCoolTime)});
    }
};

// Fires on every AttackCount-th attack when the attacked entity bears buff BuffId.
class AttackBuffEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;
    std::string BuffId;
    int32_t AttackCount = 1;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<AttackBuffEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &AttackBuffEventTriggerInfo::CoolTime),
                                         Member("BuffId", &AttackBuffEventTriggerInfo::BuffId),
                                         Member("AttackCount", &AttackBuffEventTriggerInfo::AttackCount)});
    }
};

// Fires on attacks by the attacked entity's hit-point ratio (at least HpPercent with IsAbove, else at most).
class AttackHpRatioEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;
    bool IsAbove = false;
    float HpPercent = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<AttackHpRatioEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &AttackHpRatioEventTriggerInfo::CoolTime),
                                         Member("IsAbove", &AttackHpRatioEventTriggerInfo::IsAbove),
                                         Member("HpPercent", &AttackHpRatioEventTriggerInfo::HpPercent)});
    }
};

// Fires on every direct hit on a boss.
class AttackBossEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<AttackBossEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &AttackBossEventTriggerInfo::CoolTime)});
    }
};

// As the attack trigger, for critical hits.
class CriticalAttackEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;
    int32_t AttackCount = 1;
    float AttackCoolTime = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<CriticalAttackEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &CriticalAttackEventTriggerInfo::CoolTime),
                                         Member("AttackCount", &CriticalAttackEventTriggerInfo::AttackCount),
                                         Member("AttackCoolTime", &CriticalAttackEventTriggerInfo::AttackCoolTime)});
    }
};

// Fires on every KillCount-th kill.
class KillEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;
    int32_t KillCount = 1;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<KillEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &KillEventTriggerInfo::CoolTime),
                                         Member("KillCount", &KillEventTriggerInfo::KillCount)});
    }
};

// Fires on every heal received.
class GotHealEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<GotHealEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &GotHealEventTriggerInfo::CoolTime)});
    }
};

// Fires on every heal given.
class GiveHealEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<GiveHealEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &GiveHealEventTriggerInfo::CoolTime)});
    }
};

// Fires once, Seconds after the event was added.
class CreateAfterNSecondsTriggerInfo : public EventTriggerInfo {
public:
    float Seconds = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<CreateAfterNSecondsTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("Seconds", &CreateAfterNSecondsTriggerInfo::Seconds)});
    }
};

// Fires when a bearer of the caster's buff BuffId dies.
class BuffEventTriggerInfo : public EventTriggerInfo {
public:
    std::string BuffId;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<BuffEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("BuffId", &BuffEventTriggerInfo::BuffId)});
    }
};

// Fires on every HitCount-th hit taken.
class GotHitEventTriggerInfo : public EventTriggerInfo {
public:
    float CoolTime = 0;
    int32_t HitCount = 1;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<GotHitEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("CoolTime", &GotHitEventTriggerInfo::CoolTime),
                                         Member("HitCount", &GotHitEventTriggerInfo::HitCount)});
    }
};

// Fires on every Count-th use of the skill container ActionType.
class InvokeActionEventTriggerInfo : public EventTriggerInfo {
public:
    ::ActionType ActionType = ::ActionType::Skill_1;
    int32_t Count = 1;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<InvokeActionEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("ActionType", &InvokeActionEventTriggerInfo::ActionType),
                                         Member("Count", &InvokeActionEventTriggerInfo::Count)});
    }
};

// Fires when a used skill's status holds every flag of ActionStatusType.
class InvokeStatusActionEventTriggerInfo : public EventTriggerInfo {
public:
    ::ActionStatusType ActionStatusType = ::ActionStatusType::Basic;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<InvokeStatusActionEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("ActionStatusType", &InvokeStatusActionEventTriggerInfo::ActionStatusType)});
    }
};

// What the monster skill triggers share: the skill animation, its timing, the random cool time between
// CoolTime and MaxCoolTime, the camera shake and whether the monster may move meanwhile.
class MonsterEventTriggerInfo : public EventTriggerInfo {
public:
    ::AnimationType AnimationType = ::AnimationType::Undefined;
    float AnimationStartTime = 0;
    float AnimationActiveTime = 0;
    bool CoolTimeCharged = false;
    float CoolTime = 0;
    float MaxCoolTime = 0;
    int32_t ShakeIdx = -1;
    bool CanMove = true;
    std::string StartingEffectId;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventTriggerInfo::JsonMembers(),
                              std::tuple{Member("AnimationType", &MonsterEventTriggerInfo::AnimationType),
                                         Member("AnimationStartTime", &MonsterEventTriggerInfo::AnimationStartTime),
                                         Member("AnimationActiveTime", &MonsterEventTriggerInfo::AnimationActiveTime),
                                         Member("CoolTimeCharged", &MonsterEventTriggerInfo::CoolTimeCharged),
                                         Member("CoolTime", &MonsterEventTriggerInfo::CoolTime),
                                         Member("MaxCoolTime", &MonsterEventTriggerInfo::MaxCoolTime),
                                         Member("ShakeIdx", &MonsterEventTriggerInfo::ShakeIdx),
                                         Member("CanMove", &MonsterEventTriggerInfo::CanMove),
                                         Member("StartingEffectId", &MonsterEventTriggerInfo::StartingEffectId)});
    }

protected:
    MonsterEventTriggerInfo() = default;
};

// A monster skill on a random interval.
class MonsterIntervalEventTriggerInfo : public MonsterEventTriggerInfo {
public:
    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<MonsterIntervalEventTriggerInfo>(*this); }
};

// A monster skill answered to hits.
class MonsterGotHitEventTriggerInfo : public MonsterEventTriggerInfo {
public:
    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<MonsterGotHitEventTriggerInfo>(*this); }
};

// A monster skill on a random interval once the hit-point ratio is at HpPercent or below.
class MonsterHpBelowPercentIntervalEventTriggerInfo : public MonsterEventTriggerInfo {
public:
    float HpPercent = 0;

    std::unique_ptr<EventTriggerInfo> Clone() const override { return std::make_unique<MonsterHpBelowPercentIntervalEventTriggerInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(MonsterEventTriggerInfo::JsonMembers(),
                              std::tuple{Member("HpPercent", &MonsterHpBelowPercentIntervalEventTriggerInfo::HpPercent)});
    }
};
