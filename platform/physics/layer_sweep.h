#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics_layers.h"

namespace platform {

// The broad phase of the physics world: the placed colliders in one list per layer, each kept sorted
// by the left edge of their boxes, and a sweep along x that pairs only layers that touch in the
// matrix. Colliders of layers that never meet (monsters among monsters) are never looked at as pairs.
//
// Lifetime: holds pointers to proxies; the world unlists a proxy before it destroys it.
class LayerSweep {
public:
    // Puts the proxy on the list of `layer`, taking it off another first.
    void List(ColliderProxy& proxy, int32_t layer);
    void Unlist(ColliderProxy& proxy);
    // Sorts every list again after the boxes moved.
    void Sort();
    // Calls `visit(a, b)` once for each pair of listed proxies whose boxes overlap and whose layers
    // collide in `layers`. The order of the calls is no promise.
    template <class Visit>
    void ForEachOverlap(const PhysicsLayers& layers, Visit&& visit) const;

private:
    using List_ = std::vector<ColliderProxy*>;

    static bool OverlapInY(const ColliderProxy& a, const ColliderProxy& b) {
        return a.bounds.lowerBound.y <= b.bounds.upperBound.y && b.bounds.lowerBound.y <= a.bounds.upperBound.y;
    }
    template <class Visit>
    static void SweepOne(const List_& list, Visit& visit);
    template <class Visit>
    static void SweepTwo(const List_& first, const List_& second, Visit& visit);

    std::array<List_, PhysicsLayers::kCount> lists_;
};

template <class Visit>
void LayerSweep::ForEachOverlap(const PhysicsLayers& layers, Visit&& visit) const {
    for (int a = 0; a < PhysicsLayers::kCount; ++a) {
        if (lists_[a].empty()) continue;
        for (int b = a; b < PhysicsLayers::kCount; ++b) {
            if (lists_[b].empty() || !layers.Collides(a, b)) continue;
            if (a == b) {
                SweepOne(lists_[a], visit);
            } else {
                SweepTwo(lists_[a], lists_[b], visit);
            }
        }
    }
}

template <class Visit>
void LayerSweep::SweepOne(const List_& list, Visit& visit) {
    for (size_t i = 0; i < list.size(); ++i) {
        const ColliderProxy& left = *list[i];
        for (size_t j = i + 1; j < list.size() && list[j]->bounds.lowerBound.x <= left.bounds.upperBound.x; ++j) {
            if (OverlapInY(left, *list[j])) visit(left, *list[j]);
        }
    }
}

// Whichever box of the two lists begins first is paired with the boxes of the other list that begin
// before it ends; every overlapping pair is met exactly once, from the side of its box that begins first.
template <class Visit>
void LayerSweep::SweepTwo(const List_& first, const List_& second, Visit& visit) {
    size_t i = 0;
    size_t j = 0;
    while (i < first.size() && j < second.size()) {
        const bool firstBegins = first[i]->bounds.lowerBound.x < second[j]->bounds.lowerBound.x;
        const ColliderProxy& left = firstBegins ? *first[i] : *second[j];
        const List_& others = firstBegins ? second : first;
        for (size_t k = firstBegins ? j : i; k < others.size() && others[k]->bounds.lowerBound.x <= left.bounds.upperBound.x; ++k) {
            if (OverlapInY(left, *others[k])) visit(left, *others[k]);
        }
        ++(firstBegins ? i : j);
    }
}

}  // namespace platform
