#pragma once

#include <memory>
#include <vector>

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/status_component.h"
#include "battle/core/stats/status.h"
#include "data/static_data/status_delta.h"

namespace QARVO::Play::GSystem {

class ActorSystem;

// Holds the stat table of every entity with stats, which the entity fills itself as the table is
// added, and makes every stand-alone stat value.
class StatusSystem : public ComponentSystem<StatusComponent, Components::HasStatusComponent> {
public:
    using ComponentSystem::AddComponent;

    // Adds the entity's table and lets the entity fill it with its own stats.
    StatusComponent& AddComponent(Components::HasStatusComponent& entity) override;

    // A new stat of the type at the given base, in no table and owned by the caller. It needs no
    // world, so the lobby makes its stats through it too.
    static std::shared_ptr<Status> GetIdleStatus(float initValue, StatusType statusType);

    // Adds each change as a modifier of the entity's stat of its type; stats the entity lacks, and an
    // entity without a table, are skipped. The keys are not kept.
    void ApplyStatus(const Components::HasStatusComponent& entity, const std::vector<StatusDelta>& statusDeltas) const;
    void ApplyStatus(const Components::HasStatusComponent& entity, const StatusDelta& statusDelta) const;

protected:
    void OnCreate() override;

private:
    GSystem::ActorSystem* _actorSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
