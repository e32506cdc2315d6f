#include "platform/physics/layer_sweep.h"

#include <algorithm>

namespace platform {

void LayerSweep::List(ColliderProxy& proxy, int32_t layer) {
    if (proxy.listedLayer == layer) return;
    Unlist(proxy);
    if (layer < 0 || layer >= PhysicsLayers::kCount) return;
    lists_[static_cast<size_t>(layer)].push_back(&proxy);
    proxy.listedLayer = layer;
}

void LayerSweep::Unlist(ColliderProxy& proxy) {
    if (proxy.listedLayer < 0) return;
    std::erase(lists_[static_cast<size_t>(proxy.listedLayer)], &proxy);
    proxy.listedLayer = -1;
}

void LayerSweep::Sort() {
    // The boxes move little between steps, so each list is nearly in order: an insertion sort is
    // close to one pass.
    for (List_& list : lists_) {
        for (size_t i = 1; i < list.size(); ++i) {
            ColliderProxy* moving = list[i];
            const float left = moving->bounds.lowerBound.x;
            size_t j = i;
            for (; j > 0 && list[j - 1]->bounds.lowerBound.x > left; --j) list[j] = list[j - 1];
            list[j] = moving;
        }
    }
}

}  // namespace platform
