#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/invincible_component.h"

namespace QARVO::Play::GSystem {

// Holds the invincibility windows of the actors, counted in the world's fixed-step turns.
class InvincibleSystem : public ComponentSystem<InvincibleComponent, Components::HasInvincibleComponent> {
public:
    // A new window from the current turn, of `seconds` x 50 turns truncated; replaces the old one.
    void StartForSeconds(Components::HasInvincibleComponent& entity, float seconds);
    // False for an entity without a window.
    bool IsInvincible(const Components::HasInvincibleComponent& entity) const;
};

}  // namespace QARVO::Play::GSystem
