/*
 * Starts and checks invincibility windows against the same turn count of the group, so both sides
 * share one clock; starting one on an entity without the component does nothing.
 */
#include "battle/core/systems/invincible_system.h"

#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void InvincibleSystem::StartForSeconds(Components::HasInvincibleComponent& entity, float seconds) {
    if (InvincibleComponent* component = GetComponent(entity)) component->Start(Group().TurnCount(), seconds);
}

bool InvincibleSystem::IsInvincible(const Components::HasInvincibleComponent& entity) const {
    const InvincibleComponent* component = GetComponent(entity);
    return component != nullptr && component->IsInvincible(Group().TurnCount());
}

}  // namespace QARVO::Play::GSystem
