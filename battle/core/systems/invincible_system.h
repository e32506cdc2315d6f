#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/invincible_component.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

// Holds the invincibility windows of the actors.
class InvincibleSystem : public ComponentSystem<InvincibleComponent, Components::HasInvincibleComponent> {
public:
    // The entity is invincible for `seconds` from the current turn on; an entity without the
    // component is left as it is.
    void StartForSeconds(Components::HasInvincibleComponent& entity, float seconds) {
        if (InvincibleComponent* component = GetComponent(entity)) component->Start(Group().TurnCount(), seconds);
    }
};

}  // namespace QARVO::Play::GSystem
