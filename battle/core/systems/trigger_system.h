#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/trigger_component.h"

namespace QARVO::Play::GSystem {

class AreaTriggerSystem;
class CharacterTriggerSystem;
class MonsterTriggerSystem;
class ProjectileTriggerSystem;

// Holds whether each entity's contacts count and routes every contact its trigger bridge reports, by
// the kinds of the two entities, to the resolver of areas, projectiles, characters or monsters.
class TriggerSystem : public ComponentSystem<TriggerComponent, Components::HasTriggerComponent> {
public:
    using Owner = Components::HasTriggerComponent;
    using ComponentSystem::AddComponent;

    // Contacts count for every entity but a monster, until its suicide run. Binds the entity's
    // bridge to the three contact handlers.
    TriggerComponent& AddComponent(Components::HasTriggerComponent& entity) override;

    void OnContactBegin(Owner* owner, Owner* other);
    void OnContactStay(Owner* owner, Owner* other);
    void OnContactEnd(Owner* owner, Owner* other);

protected:
    void OnCreate() override;

private:
    using Kinds = TriggerComponent::Kinds;
    // The kinds held by the entity's component; cast for an entity without one.
    static Kinds KindsOf(Owner& entity, const TriggerComponent* component);
    // A monster with no trigger component or on a suicide run.
    static bool IsArmedMonster(const Kinds& kinds, const TriggerComponent* component);
    void Route(Owner& owner, Owner& other, bool begin);

    ProjectileTriggerSystem* _projectileTriggerSystem = nullptr;
    AreaTriggerSystem* _areaTriggerSystem = nullptr;
    CharacterTriggerSystem* _characterTriggerSystem = nullptr;
    MonsterTriggerSystem* _monsterTriggerSystem = nullptr;
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
