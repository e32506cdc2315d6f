#pragma once

namespace QARVO::Play::GSystem {

// Something the world ticks.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace QARVO::Play::GSystem
