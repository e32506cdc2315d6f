/*
 * Returns the stored list while the object's address and components version both match the last
 * call, and otherwise looks the receivers up and remembers both.
 */
#include "platform/physics/trigger_receiver_cache.h"

#include "platform/physics/trigger_receiver_2d.h"
#include "platform/scene/scene_object.h"

namespace platform {

const std::vector<TriggerReceiver2D*>& TriggerReceiverCache::Of(const SceneObject& object) {
    if (&object == object_ && object.ComponentsVersion() == version_) return receivers_;
    object_ = &object;
    version_ = object.ComponentsVersion();
    receivers_ = object.GetComponents<TriggerReceiver2D>();
    return receivers_;
}

}  // namespace platform
