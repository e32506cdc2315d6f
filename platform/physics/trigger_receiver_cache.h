#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

class Component;
class SceneObject;
class TriggerReceiver2D;

// The TriggerReceiver2D components of one scene object, in component order, looked up again only when
// the object's components change, so a contact costs no cast. Components are told apart by address and
// dynamic type: a new component made where a destroyed one was is never taken for it.
class TriggerReceiverCache {
public:
    // The receivers of `object` now (as GetComponents<TriggerReceiver2D> gives them); valid until the
    // next call.
    const std::vector<TriggerReceiver2D*>& Of(const SceneObject& object);

private:
    std::vector<std::pair<const Component*, const std::type_info*>> components_;
    std::vector<TriggerReceiver2D*> receivers_;
};

}  // namespace platform
