#pragma once

#include "battle/core/component_managers/arche_type.h"

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

// The components of each entity kind as the kind declares them; each kind builds its archetype from
// its list, which the archetype puts into the world's registration order.
namespace EntityComponentLists {

using QARVO::Play::GSystem::ArcheType;

// Alive, Owner, Trigger, Event, Buff, Invincible, Action, Skill, Move, Status, Option, Animation, AI,
// CharacterTrigger.
const ArcheType::ComponentTypeList& Character();
// Monsters and bosses: Alive, Owner, Trigger, Event, Status, Buff, Invincible, Move, Animation.
const ArcheType::ComponentTypeList& Monster();
// LifeTime, Trigger, Event, Owner, Move, Status.
const ArcheType::ComponentTypeList& Area();
// Move, Trigger, LifeTime, Event, Owner, Status.
const ArcheType::ComponentTypeList& Projectile();
// Owner, LifeTime.
const ArcheType::ComponentTypeList& Trap();

// The archetype of a kind's list over the world's managers, in registration order.
ArcheType CreateArcheType(const QARVO::Play::GSystem::ManagerCacheSystem& cache, const ArcheType::ComponentTypeList& components);

}  // namespace EntityComponentLists
