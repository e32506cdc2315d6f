#pragma once

#include <cstdint>

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/component_markers.h"

namespace platform {
class Collider2D;
}

class ActorEntity;
class CharacterEntity;

namespace QARVO::Play::GSystem {

class CharacterAttackSystem;
class ManagerCacheSystem;

// A character's own normal attack on what it touches: a walking character slows to the pace of the
// monster blocking its centre and strikes its target once per attack period while they touch.
class CharacterTriggerSystem : public ComponentSystem<CharacterTriggerComponent, Components::HasCharacterTriggerComponent> {
public:
    // The layer whose colliders count as monsters in reach.
    static constexpr const char* kMonsterLayer = "Monster";

    // Binds the component to its character and the character's attack speed.
    void InitComponent(Entities::IEntity& entity) override;
    // A contact begins or stays.
    void ProcessActorEntity(CharacterEntity& character, ActorEntity& actor);
    // A contact ends.
    void ReleaseTarget(CharacterEntity& character, ActorEntity& actor);

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    // The colliders on the monster layer touching `collider` after the physics step, less those gone
    // since; counted once per step however many monsters stay on it.
    static int32_t CountMonstersOver(const platform::Collider2D* collider);

    ManagerCacheSystem* _cache = nullptr;
    CharacterAttackSystem* _characterAttackSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
