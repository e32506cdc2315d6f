#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/abilities/buffs/abstract_buff.h"
#include "data/battle_records/buffs/buff_info.h"
#include "data/static_data/status_delta.h"
#include "foundation/event_disp/params/action_type.h"
#include "foundation/event_disp/params/attack_attribute.h"

class BuffComponent;
class EventData;

namespace QARVO::Play::Entities {

// Hits its holder with the caster's damage after every interval.
class DotDamageBuff : public IntervalTimingBuff {
public:
    float Damage = 0;
    ::AttackAttribute AttackAttribute = AttackAttribute::Undefined;

protected:
    void OnTiming(const GSystem::BuffContext& context) override;
};

// One delayed hit; announced when it lands, not at attach.
class DamageBuff : public OnceIntervalTimingBuff {
public:
    float Damage = 0;
    ::AttackAttribute AttackAttribute = AttackAttribute::Undefined;

    void OnAttach() override {}

protected:
    void OnTiming(const GSystem::BuffContext& context) override;
};

// A stat modifier of the holder while held; with SyncLifeTime it ends with the invoker's life.
class StatusBuff : public AbstractBuff {
public:
    ::StatusDelta StatusDelta;
    bool SyncLifeTime = false;
    int32_t InvokerSerial = 0;

    void OnAttach() override;
    void OnDetach() override;

private:
    int32_t _statusKey = 0;
    bool _applied = false;
};

class InvincibleBuff : public AbstractBuff {
public:
    void OnAttach() override;
};

// Tells the caster's buff event triggers when the holder dies with the buff on it.
class InvokeEventTriggerWhenDeadBuff : public AbstractBuff {
public:
    void OnAttach() override;
    void OnDetach() override;

private:
    void OnHolderDead(IEntity& deadEntity);
    void Offer();

    ActorEntity* _casterEntity = nullptr;
    int32_t _casterEntitySerial = 0;
    bool _offered = false;
    bool _subscribed = false;
    // Watched by the death listener, which may outlive the buff in a copy of the listener list.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

// At the most stacks, the whole stack goes and AttachBuffId comes in its place.
class AttachBuffWhenMaxStackBuff : public AbstractBuff {
public:
    std::string AttachBuffId;

    void OnAttach() override;

private:
    bool _isGiveBuff = false;
};

// At the most stacks, runs the caster's event on the holder once and lets the whole stack go.
class ActiveEventWhenMaxStackBuff : public AbstractBuff {
public:
    std::shared_ptr<::EventData> EventData;

    void OnAttach() override;
    void OnDetach() override;

private:
    bool _isActiveEvent = false;
    ::BuffComponent* _buffComponent = nullptr;
};

// Reserves an area template for the next start of one of the holder's actions.
class ChangeVariableTemplateIndexBuff : public AbstractBuff {
public:
    ::ActionType ActionType = ActionType::Attack;
    int32_t ActionIndex = 0;
    int32_t TemplateIndex = 0;

    void OnAttach() override;
};

// Scales the holder's circle hit collider, or switches it off for a rate of 0 or less. With several
// on one actor the radius is the base radius times every held rate.
class ChangeAttackColliderBuff : public AbstractBuff {
public:
    float SizeRate = 1;

    void OnAttach() override;
    void OnDetach() override;

    float OriginSize() const { return _originSize; }

private:
    float _originSize = 0;
};

// Holds the holder's event triggers back while any buff of this kind is on it.
class CrowdControlBuff : public AbstractBuff {
public:
    CrowdControlType CCType = CrowdControlType::EventCancel;

    void OnAttach() override;
    void OnDetach() override;
};

// Pauses the holder's skill charging for StopTime seconds; detaching does not cut the pause short.
class StopCoolTimeBuff : public AbstractBuff {
public:
    float StopTime = 0;

    void OnAttach() override;
};

}  // namespace QARVO::Play::Entities
