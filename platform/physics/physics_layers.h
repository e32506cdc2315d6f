#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The 32 collision layers a scene object can be on, with their names and the matrix of which layers
// touch. Every pair touches until told otherwise; the matrix is symmetric.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    PhysicsLayers();

    // Names layer `index`; an index outside 0..31 is refused with false.
    bool SetName(int index, std::string name);
    // The index of a named layer; -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void IgnoreCollision(int a, int b, bool ignore = true);
    bool Collides(int a, int b) const;
    // The layers that layer `layer` touches, as a mask; 0 for an index outside 0..31.
    uint32_t CollisionMask(int layer) const;
    static uint32_t Category(int layer);
    // Grows with every change of the matrix, so users of it can tell when to look again.
    uint64_t Version() const { return version_; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kCount; }

    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> masks_;
    uint64_t version_ = 0;
};

}  // namespace platform
