#pragma once

#include "battle/core/world/base_system.h"

class ActorEntity;
class AreaEntity;

namespace QARVO::Play::GSystem {

class AliveSystem;
class AreaAttackSystem;
class AreaSystem;
class BuffSystem;
class ManagerCacheSystem;
class OwnerSystem;
class PushSystem;

// Turns the contacts of areas with actors into damage, heals, buffs and pushes, under the area's
// ignore flags and trigger rule (once in all, once per actor, or again after a cool time).
class AreaTriggerSystem : public BaseSystem {
public:
    // A contact begins or stays.
    void ProcessActorEntity(AreaEntity& area, ActorEntity& actor);
    // A contact ends: the buffs held while inside come off.
    void ProcessActorExit(AreaEntity& area, ActorEntity& actor);
    void DestroyProcess(AreaEntity& area);

protected:
    void OnCreate() override;

private:
    bool CanTrigger(AreaEntity& area, ActorEntity& actor) const;
    // False when a buff-giving action met a dead actor, which ends the whole contact.
    bool Act(AreaEntity& area, ActorEntity& actor);
    void Damage(AreaEntity& area, ActorEntity& actor);
    void Heal(AreaEntity& area, ActorEntity& actor);
    void Push(AreaEntity& area, ActorEntity& actor);
    bool GiveBuffs(AreaEntity& area, ActorEntity& actor);
    void SendAreaHit(AreaEntity& area, ActorEntity& actor) const;

    ManagerCacheSystem* _cache = nullptr;
    AreaSystem* _areaSystem = nullptr;
    AreaAttackSystem* _areaAttackSystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    PushSystem* _pushSystem = nullptr;
    BuffSystem* _buffSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
