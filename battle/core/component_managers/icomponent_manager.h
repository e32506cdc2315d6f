#pragma once

#include <memory>

#include "battle/core/components/icomponent.h"
#include "battle/core/entities/entity.h"

namespace QARVO::Play::GSystem {

// The contract an archetype drives a component manager through, whatever its component kind.
// Passing an entity that does not carry the manager's kind throws std::invalid_argument.
class IComponentManager {
public:
    virtual ~IComponentManager() = default;

    // The entity's component, or nullptr.
    virtual IComponent* GetComponent(const Entities::IEntity& entity) const = 0;
    virtual IComponent& AddComponent(Entities::IEntity& entity) = 0;
    virtual void AddComponent_Provided(Entities::IEntity& entity, std::shared_ptr<IComponent> component) = 0;
    virtual void InitComponent(Entities::IEntity& entity) = 0;
    virtual void RemoveComponent(Entities::IEntity& entity) = 0;
    virtual void ReleaseComponent(Entities::IEntity& entity) = 0;
    virtual void SetContext(Entities::IEntity& entity, IComponent& component) = 0;
};

}  // namespace QARVO::Play::GSystem
