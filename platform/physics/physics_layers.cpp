/*
 * Keeps the layer names and the collision matrix, stored as one 32-bit mask per layer. Invalid
 * indices give an empty mask or false.
 */
#include "platform/physics/physics_layers.h"

#include <utility>

namespace platform {

PhysicsLayers::PhysicsLayers() {
    masks_.fill(0xFFFFFFFFu);
    names_[0] = "Default";
}

bool PhysicsLayers::SetName(int index, std::string name) {
    if (!Valid(index)) return false;
    names_[index] = std::move(name);
    return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int index = 0; index < kCount; ++index) {
        if (names_[index] == name) return index;
    }
    return -1;
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view name : names) mask |= Category(NameToLayer(name));
    return mask;
}

void PhysicsLayers::IgnoreCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    // Grows even if the bits stay the same; the world then rebuilds its shapes on the next step.
    ++version_;
    if (ignore) {
        // Both sides change to keep the matrix symmetric: ignoring 3 and 5 clears 0x20 in
        // masks_[3] and 0x08 in masks_[5].
        masks_[a] &= ~Category(b);
        masks_[b] &= ~Category(a);
    } else {
        masks_[a] |= Category(b);
        masks_[b] |= Category(a);
    }
}

bool PhysicsLayers::Collides(int a, int b) const { return Valid(a) && Valid(b) && (masks_[a] & Category(b)) != 0; }

uint32_t PhysicsLayers::CollisionMask(int layer) const { return Valid(layer) ? masks_[layer] : 0; }

uint32_t PhysicsLayers::Category(int layer) { return Valid(layer) ? (1u << layer) : 0; }

}  // namespace platform
