#pragma once

#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/summon_reason_type.h"

class MonsterController;
class MonsterData;

// An enemy (team Monster) built from its monster record, drawn from the actor system's pool and
// cleared by OnReturn when it goes back.
//
// Lifetime: the controller belongs to the monster's scene object.
class MonsterEntity : public ActorEntity, public virtual QARVO::Play::Components::HasTriggerComponent {
public:
    ::SummonReasonType SummonReasonType = SummonReasonType::Undefined;
    const ::MonsterData* MonsterInfo = nullptr;
    MonsterController* Controller = nullptr;
    // The monster is making its suicide attack.
    bool IsSuicide = false;

    ::ActorType ActorType() const override { return ::ActorType::Monster; }
    TeamType Team() const override { return TeamType::Monster; }
    ActorDirectionController* ActorController() const override;

    void Set(const ActorInitParameter& parameter) override;
    // Takes the controller, its body collider, and its centre collider or else the body again.
    void SetRuntixObject(platform::SceneObject* runtixObject) override;
    void SetScale(float scale);
    void SetSuicide(bool value) { IsSuicide = value; }
    // Looked up on the scene object at each call.
    ::TriggerDelegate* TriggerDelegate() const override;
    // MaxHp, AttackDamage and MoveSpeed (floats), Armor and SuperArmor (integers) from the record.
    void InitStatusComponent(StatusComponent& component) override;
    // A monster never expires by itself.
    float GetLifeTime() const;
    bool IsDeathrattleSummon() const { return false; }
    // The events its record names; none when it names none.
    std::vector<const ::EventInfo*> GetEventInfos() const override;
    void OnReturn() override;
};
