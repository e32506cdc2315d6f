#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/abilities/events/abstract_event_trigger.h"
#include "data/battle_records/actions/action_types.h"

class AnimationComponent;
class MonsterEntity;

// The skills of monsters and bosses: each trigger drives a skill animation (start, the action at a set
// point, the end after a set active time), may hold the monster still meanwhile, shakes the camera and
// shows the skill's speech line and starting effect when the skill starts.

// The skill repeats after a random cool time drawn between two bounds.
class MonsterIntervalEventTrigger : public QARVO::Play::EventAction::AbstractEventTrigger {
public:
    MonsterEntity* Entity = nullptr;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::MonsterIntervalEventTrigger; }
    bool NeedUpdate() const override { return true; }
    void OnUpdate(QARVO::Play::EventAction::IEventAction& eventAction, float deltaTime) override;
    // With `coolTimeCharged` the first skill starts with the first update, else after one cool time.
    void Init(MonsterEntity& monster, bool coolTimeCharged, float coolTimeMin, float coolTimeMax, ::AnimationType animationType,
              float startTime, float activeTime, int32_t shakeIdx, bool canMove, std::string startingEffectId);

    float CoolTime() const { return _coolTime; }

protected:
    // Whether the skill may start in this update, once its cool time has passed.
    virtual bool PassesGate() { return true; }
    // Whether a monster held still during the skill also drops its moves but the base one.
    virtual bool DropsOtherMoves() const { return true; }
    void DrawFirstCoolTime();

    float _coolTime = 0;
    float _coolTimeMin = 0;
    float _coolTimeMax = 0;
    float _elapsedTime = 0;
    float _elapsedStartTime = 0;
    float _elapsedActiveTime = 0;
    ::AnimationType _animationType = ::AnimationType::Undefined;
    float _animationStartTime = 0;
    float _animationActiveTime = 0;
    int32_t _shakeIdx = -1;
    bool _canMove = true;
    std::string _startingEffectId;
    bool _coolTimeCharged = false;
    bool _coolTimeDrawn = false;
};

// The interval skill, only once the monster's hit points have fallen to a fraction of its maximum; the
// threshold once reached holds for good.
class MonsterHpBelowPercentIntervalEventTrigger : public MonsterIntervalEventTrigger {
public:
    EventTriggerType GetTypeEnum() const override { return EventTriggerType::MonsterIntervalEventTrigger; }
    void Init(MonsterEntity& monster, float hpPercent, bool coolTimeCharged, float coolTimeMin, float coolTimeMax,
              ::AnimationType animationType, float startTime, float activeTime, int32_t shakeIdx, bool canMove,
              std::string startingEffectId);
    bool IsTriggered() const { return _isTriggered; }

protected:
    bool PassesGate() override;
    bool DropsOtherMoves() const override { return false; }

private:
    float _hpPercent = 0;
    bool _isTriggered = false;
};

// A hit the monster took from an attacker.
struct MonsterGotHitEventTriggerParam {
    QARVO::Play::Entities::IEntity* Attacker = nullptr;
    QARVO::Play::Entities::IEntity* Defender = nullptr;
    float Damage = 0;
};

// The skill answers a hit, at most once per random cool time; its action runs a start time later on the
// routine host.
class MonsterGotHitEventTrigger : public QARVO::Play::EventAction::CoolTimeParamEventTrigger<MonsterGotHitEventTriggerParam> {
public:
    using Param = MonsterGotHitEventTriggerParam;
    MonsterEntity* Entity = nullptr;

    EventTriggerType GetTypeEnum() const override { return EventTriggerType::MonsterGotHitEventTrigger; }
    void OnUpdate(QARVO::Play::EventAction::IEventAction& eventAction, float deltaTime) override;
    using CoolTimeParamEventTrigger::Invoke;
    bool Invoke(Param param, QARVO::Play::EventAction::IEventAction& eventAction) override;
    void Init(MonsterEntity& monster, float coolTimeMin, float coolTimeMax, ::AnimationType animationType, float startTime,
              float activeTime, int32_t shakeIdx, bool canMove, std::string startingEffectId);
    bool IsActive() const { return _isActive; }

private:
    // The delayed invocation, when the event still holds this trigger and the monster is not on its
    // suicide run.
    void InvokeLater(Param param);
    void DrawFirstCoolTime();

    AnimationComponent* _animationComponent = nullptr;
    float _elapsedActiveTime = 0;
    float _coolTimeMin = 0;
    float _coolTimeMax = 0;
    ::AnimationType _animationType = ::AnimationType::Undefined;
    float _aniStartTime = 0;
    float _aniActiveTime = 0;
    int32_t _shakeIdx = -1;
    bool _canMove = true;
    bool _isActive = false;
    std::string _startingEffectId;
    bool _coolTimeDrawn = false;
    // Watched by the delayed invocation: once the trigger has gone it does nothing.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};
