#pragma once

#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/core/component_managers/icomponent_manager.h"
#include "battle/core/entities/entity.h"

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// The ordered component managers of one entity kind, through which an entity gains and loses all
// its components at once. Each kind lists its component types and sorts them into the registration
// order with ComponentTypesOrdered; its owning system builds the archetype once per world.
//
// Lifetime: an archetype refers to its world's managers and must not outlive that world.
class ArcheType {
public:
    using ComponentTypeList = std::vector<std::type_index>;

    // The managers in the order an entity's components are added, initialised, released and removed.
    explicit ArcheType(std::vector<IComponentManager*> managers) : _componentManagers(std::move(managers)) {}

    template <class... TComponents>
    static ComponentTypeList TypesOf() {
        return {std::type_index(typeid(TComponents))...};
    }

    // Every registered component type, in registration order.
    static ComponentTypeList ComponentTypesRegistered();
    // The types stably sorted by registration order; a type not registered sorts first.
    static ComponentTypeList ComponentTypesOrdered(ComponentTypeList types);
    // The managers of the types, in the given order. Throws std::invalid_argument
    // "Component[T] not registered! please check ArcheType." for a type not registered, and
    // std::logic_error when the world lacks the manager of a type.
    static ArcheType Create(const ManagerCacheSystem& managerCacheSystem, const ComponentTypeList& types);

    // Adds every component, and only then initialises each, so that every initialisation can read
    // all its sibling components.
    void AddComponents(Entities::IEntity& entity) const;
    // Releases every component, then removes each.
    void RemoveComponents(Entities::IEntity& entity) const;

    const std::vector<IComponentManager*>& ComponentManagers() const { return _componentManagers; }

private:
    std::vector<IComponentManager*> _componentManagers;
};

}  // namespace QARVO::Play::GSystem
