#pragma once

namespace QARVO::Play::GSystem {

// Marker of every component type: per-entity battle state held by one component manager.
class IComponent {
public:
    virtual ~IComponent() = default;
};

}  // namespace QARVO::Play::GSystem
