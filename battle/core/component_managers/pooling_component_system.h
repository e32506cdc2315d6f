#pragma once

#include <memory>
#include <utility>

#include "battle/core/component_managers/component_system.h"
#include "foundation/pool/pool_manager.h"

namespace QARVO::Play::GSystem {

// A component manager whose components come from a pool: a removed component is reset (OnReturn)
// and waits idle until a later entity takes it (OnPrepare), oldest idle first. The pool trusts the
// manager to give back only what it handed out.
template <class TComponent, class THasComponent>
class PoolingComponentSystem : public ComponentSystem<TComponent, THasComponent> {
public:
    using ComponentSystem<TComponent, THasComponent>::AddComponent;
    using ComponentSystem<TComponent, THasComponent>::RemoveComponent;

    TComponent& AddComponent(THasComponent& entity) override {
        std::shared_ptr<TComponent> component = _componentPool.Get();
        TComponent& added = *component;
        this->componentContainer.Add(entity, std::move(component));
        return added;
    }
    // An entity without a component gives the pool nothing back.
    void RemoveComponent(THasComponent& entity) override { _componentPool.Return(this->componentContainer.Remove(entity)); }

private:
    PoolManager<std::shared_ptr<TComponent>> _componentPool{[] { return std::make_shared<TComponent>(); }, true};
};

}  // namespace QARVO::Play::GSystem
