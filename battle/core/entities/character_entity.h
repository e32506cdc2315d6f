#pragma once

#include <cstdint>

#include "battle/core/entities/actor_entity.h"

class CharacterController;
class CharacterData;

// One of the player's party (team Gorix): the character's design record, rank and level, the stats of
// the stat builder, and the trigger bridge on its body collider's object, which is enabled only in
// automatic play while the physics layer delivers contacts to it either way.
//
// Characters are made new for each spawn and live until the battle ends or they die.
// Lifetime: the controller and the bridge belong to the character's scene object.
class CharacterEntity : public ActorEntity,
                        public virtual QARVO::Play::Components::HasTriggerComponent,
                        public virtual QARVO::Play::Components::HasActionComponent,
                        public virtual QARVO::Play::Components::HasSkillComponent,
                        public virtual QARVO::Play::Components::HasOptionComponent,
                        public virtual QARVO::Play::Components::HasAIComponent,
                        public virtual QARVO::Play::Components::HasCharacterTriggerComponent {
public:
    const ::CharacterData* CharacterInfo = nullptr;
    uint8_t Rank = 0;
    CharacterController* Controller = nullptr;
    // Raised by area-scale option cards; the areas the character creates scale by it.
    float AreaScaleMultiplier = 1;
    float ProjectileScaleMultiplier = 1;
    // The stats right after the table was filled.
    float BaseAttackDamage = 0;
    float BaseCriticalDamageRate = 0;
    float BaseBossAttackDamageRate = 0;

    ::ActorType ActorType() const override { return ::ActorType::Character; }
    TeamType Team() const override { return TeamType::Gorix; }
    ActorDirectionController* ActorController() const override;
    CharacterEntity* AsCharacterEntity() override { return this; }

    void Set(const ActorInitParameter& parameter) override;
    // Takes the controller and its colliders, and the trigger bridge of the body collider's object
    // (adding one there when it has none), which starts disabled.
    void SetRuntixObject(platform::SceneObject* runtixObject) override;
    void SetAutoPlay(bool value) override;
    void SetScale(float scale);
    ::TriggerDelegate* TriggerDelegate() const override { return _triggerDelegate; }
    const ActionContainerInfo* GetActionContainerInfo(ActionType actionType) const override;
    // The same, with none also when the record has no skill entry for the character's rank.
    const ActionContainerInfo* FindActionContainerInfo(ActionType actionType) const;
    void InitStatusComponent(StatusComponent& component) override;
    // The events of its rank and skills (only when its rank lists events), of its worn parts and relics,
    // and of every legendary relic the party wears.
    std::vector<const ::EventInfo*> GetEventInfos() const override;
    void OnReturn() override;

private:
    ::TriggerDelegate* _triggerDelegate = nullptr;
};
