#pragma once

#include <cstdint>

#include "battle/core/world/base_system.h"

namespace QARVO::Play::Components {
class HasEventComponent;
}
namespace QARVO::Play::Entities {
class IEntity;
}

namespace QARVO::Play::GSystem {

class AliveSystem;
class EntitySystem;
class EventSystem;

// Offers an entity's hit-point triggers (falling, rising and the two interval kinds) every change of its
// hit points, and its full ratio once when it joins the world and after every event added to it (against
// a previous ratio of 0).
class HpRatioSystem : public BaseSystem {
public:
    void OnHpChanged(Entities::IEntity& entity, float currentHp, float prevHp, float maxHp);
    void OnEventAdded(Components::HasEventComponent& eventEntity);
    void OnEntityAdded(int32_t serial, Entities::IEntity& entity);

protected:
    void OnCreate() override;

private:
    void OfferFullRatio(Entities::IEntity& entity);

    EntitySystem* _entitySystem = nullptr;
    EventSystem* _eventSystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
