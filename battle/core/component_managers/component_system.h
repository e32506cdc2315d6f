#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/core/component_managers/component_container.h"
#include "battle/core/component_managers/icomponent_manager.h"
#include "battle/core/world/base_system.h"
#include "foundation/type_name.h"

namespace QARVO::Play::GSystem {

// A battle system that holds the TComponent of every entity carrying the marker THasComponent: it
// makes the component when the entity joins the world (AddComponent), finishes setting it up once
// all the entity's components exist (InitComponent), and lets it go when the entity leaves
// (ReleaseComponent, then RemoveComponent).
//
// Managers override the typed operations. An override of InitComponent looks up the component,
// binds it with SetContext, finishes it from the entity's other components and calls the base.
template <class TComponent, class THasComponent>
    requires std::derived_from<TComponent, IComponent> && std::derived_from<THasComponent, Entities::IEntity> &&
             std::default_initializable<TComponent>
class ComponentSystem : public BaseSystem, public IComponentManager {
public:
    TComponent* GetComponent(const THasComponent& entity) const { return componentContainer.Get(entity); }
    TComponent* GetComponent(int32_t serial) const { return componentContainer.Get(serial); }

    // Makes a new component, stores it and hands it out.
    virtual TComponent& AddComponent(THasComponent& entity) {
        auto component = std::make_shared<TComponent>();
        TComponent& added = *component;
        componentContainer.Add(entity, std::move(component));
        return added;
    }
    void AddComponent_Provided(THasComponent& entity, std::shared_ptr<TComponent> component) {
        if (!component) throw std::invalid_argument("no " + TypeName<TComponent>() + " was provided");
        componentContainer.Add(entity, std::move(component));
    }
    void InitComponent(Entities::IEntity& /*entity*/) override {}
    virtual void ReleaseComponent(THasComponent& /*entity*/) {}
    virtual void RemoveComponent(THasComponent& entity) { componentContainer.Remove(entity); }
    virtual void SetContext(THasComponent& /*entity*/, TComponent& /*component*/) {}

    const ComponentContainer<TComponent, THasComponent>& Components() const { return componentContainer; }

    // The contract an archetype uses, converted to this manager's types.
    IComponent* GetComponent(const Entities::IEntity& entity) const override { return GetComponent(Typed(entity)); }
    IComponent& AddComponent(Entities::IEntity& entity) override { return AddComponent(Typed(entity)); }
    void AddComponent_Provided(Entities::IEntity& entity, std::shared_ptr<IComponent> component) override {
        auto typed = std::dynamic_pointer_cast<TComponent>(component);
        if (component && !typed) throw std::invalid_argument("the provided component is not a " + TypeName<TComponent>());
        AddComponent_Provided(Typed(entity), std::move(typed));
    }
    void RemoveComponent(Entities::IEntity& entity) override { RemoveComponent(Typed(entity)); }
    void ReleaseComponent(Entities::IEntity& entity) override { ReleaseComponent(Typed(entity)); }
    void SetContext(Entities::IEntity& entity, IComponent& component) override {
        auto* typed = dynamic_cast<TComponent*>(&component);
        if (!typed) throw std::invalid_argument("the component is not a " + TypeName<TComponent>());
        SetContext(Typed(entity), *typed);
    }

protected:
    static THasComponent& Typed(Entities::IEntity& entity) {
        auto* typed = dynamic_cast<THasComponent*>(&entity);
        if (!typed) throw NotCarried(entity);
        return *typed;
    }
    static const THasComponent& Typed(const Entities::IEntity& entity) {
        auto* typed = dynamic_cast<const THasComponent*>(&entity);
        if (!typed) throw NotCarried(entity);
        return *typed;
    }
    static std::invalid_argument NotCarried(const Entities::IEntity& entity) {
        return std::invalid_argument(TypeName(typeid(entity)) + " does not carry " + TypeName<TComponent>());
    }

    ComponentContainer<TComponent, THasComponent> componentContainer;
};

}  // namespace QARVO::Play::GSystem
