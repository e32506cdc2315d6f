#include "platform/physics/trigger_receiver_cache.h"

#include <algorithm>

#include "platform/physics/trigger_receiver_2d.h"
#include "platform/scene/scene_object.h"

namespace platform {

const std::vector<TriggerReceiver2D*>& TriggerReceiverCache::Of(const SceneObject& object) {
    const std::vector<Component*> now = object.GetComponents<Component>();
    const auto same = [](const Component* component, const std::pair<const Component*, const std::type_info*>& seen) {
        return component == seen.first && typeid(*component) == *seen.second;
    };
    if (now.size() == components_.size() && std::equal(now.begin(), now.end(), components_.begin(), same)) return receivers_;
    components_.clear();
    receivers_.clear();
    for (Component* component : now) {
        components_.emplace_back(component, &typeid(*component));
        if (auto* receiver = dynamic_cast<TriggerReceiver2D*>(component)) receivers_.push_back(receiver);
    }
    return receivers_;
}

}  // namespace platform
