#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class SceneObject;
class TriggerReceiver2D;

// The TriggerReceiver2D components of one scene object, in component order, looked up again only when
// the object's components change (SceneObject::ComponentsVersion), so a contact costs no cast.
class TriggerReceiverCache {
public:
    // The receivers of `object` now (as GetComponents<TriggerReceiver2D> gives them); valid until the
    // next call.
    const std::vector<TriggerReceiver2D*>& Of(const SceneObject& object);

private:
    const SceneObject* object_ = nullptr;
    uint64_t version_ = 0;
    std::vector<TriggerReceiver2D*> receivers_;
};

}  // namespace platform
