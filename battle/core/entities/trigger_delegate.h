#pragma once

#include <functional>
#include <memory>

#include "battle/core/components/component_markers.h"
#include "platform/physics/trigger_receiver_2d.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

// The bridge from the trigger contacts of an entity's scene object to the trigger system: each contact
// is passed on with the owner and the entity of the other object (nullptr when that object has no
// bridge). Contacts that begin or stay are held back while play time is stopped; ends never are.
//
// Lifetime: the owner is borrowed; the trigger system binds it when the entity gets its trigger
// component, with a token of the world the entity lives in. A scene object can outlive its world (and
// its entity): once the token has expired the bridge answers no owner, so a contact with such an
// object reaches nobody.
class TriggerDelegate final : public platform::Component, public platform::TriggerReceiver2D {
public:
    using Owner = QARVO::Play::Components::HasTriggerComponent;
    using ContactEvent = std::function<void(Owner* owner, Owner* other)>;

    void Init(Owner* owner, ContactEvent enterEvent, ContactEvent stayEvent, ContactEvent exitEvent,
              std::weak_ptr<const void> world = {});
    Owner* GetOwner() const { return _bound && _world.expired() ? nullptr : _owner; }

    // The contact calls of the physics layer, with the other collider's scene object; delivered whether
    // or not the bridge is enabled.
    void OnTriggerEnter2D(const platform::SceneObject* other) override;
    void OnTriggerStay2D(const platform::SceneObject* other) override;
    void OnTriggerExit2D(const platform::SceneObject* other) override;

private:
    Owner* OtherOwner(const platform::SceneObject* other) const;

    Owner* _owner = nullptr;
    std::weak_ptr<const void> _world;
    bool _bound = false;
    ContactEvent _enterEvent;
    ContactEvent _stayEvent;
    ContactEvent _exitEvent;
};
