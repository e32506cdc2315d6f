#pragma once

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}
namespace QARVO::Play::Components {
class HasEventComponent;
}

namespace QARVO::Play::EventAction {

// What a trigger or event action knows of its world: the system cache and the entity that carries the
// event. Lifetime: both belong to the battle world; a context lives in the carrier's event component.
class EventContext {
public:
    GSystem::ManagerCacheSystem* Cache = nullptr;
    Components::HasEventComponent* Entity = nullptr;
};

}  // namespace QARVO::Play::EventAction
