#pragma once

#include "data/battle_records/templates/placement_attributes.h"

class MoveComponent;

namespace QARVO::Play::Entities {
class IEntity;
}
namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

// What a placement is computed from: the world, whether angles are measured from the owner's facing
// (local) or from 0, the design record's offset (may be absent), and the owner with its movement.
//
// Lifetime: a value for one placement call; everything it points at belongs to the world or the
// design data store.
struct CalculateContext {
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
    bool IsLocal = false;
    const QARVO::Play::Action::Property::AttributeOffset* Offset = nullptr;
    const ::MoveComponent* MoveComponent = nullptr;
    QARVO::Play::Entities::IEntity* OwnerEntity = nullptr;
};
