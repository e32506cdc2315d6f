#pragma once

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/attack_attribute.h"
#include "foundation/event_disp/params/carried_types.h"
#include "foundation/event_disp/params/finish_reason_type.h"

// Records about battle actors: attacks, deaths, spawns, heals, hits and damage. The actors,
// components and systems they point at are borrowed from the battle world and valid while it lives.
namespace QARVO::EventDisp {

class OnActorAttackEffectParam : public EventParamType {
public:
    ::ActorEntity* Attacker = nullptr;
    ::ActorEntity* Defender = nullptr;
};

class OnActorDeadParam : public EventParamType {
public:
    ::ActorEntity* ActorEntity = nullptr;
    FinishReasonType Reason = FinishReasonType::Undefined;
};

class OnActorParam : public EventParamType {
public:
    ::ActorEntity* ActorEntity = nullptr;
};

class OnActorSpawnParam : public EventParamType {
public:
    Play::GSystem::ManagerCacheSystem* Cache = nullptr;
    ::ActorEntity* ActorEntity = nullptr;
};

// Hp healed and the target's hp ratio after the heal.
class OnHealParam : public EventParamType {
public:
    ::ActorEntity* TargetActor = nullptr;
    float Amount = 0;
    float HpRatio = 0;
};

class CharacterHitParam : public EventParamType {
public:
    ::CharacterEntity* Character = nullptr;
};

class CharacterChangeMaxHp : public EventParamType {
public:
    ::CharacterEntity* Character = nullptr;
};

class GotDamageParam : public EventParamType {
public:
    ::ActorEntity* Defender = nullptr;
    ::AttackAttribute AttackAttribute = ::AttackAttribute::Undefined;
    float Damage = 0;
    float SuperArmorDamage = 0;
    ::AliveComponent* DefenderComponent = nullptr;
    ::AnimationComponent* DefenderAniComponent = nullptr;
};

}  // namespace QARVO::EventDisp
