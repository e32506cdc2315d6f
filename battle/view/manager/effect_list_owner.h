#pragma once

#include <cstdint>

#include "battle/core/entities/entity.h"

namespace QARVO::Play::Manager {

// Keeps, per battle entity, the serials of the effects that play on it, and hears when one of them
// ended by its own play time.
class IEffectListOwner {
public:
    virtual ~IEffectListOwner() = default;
    virtual void RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial) = 0;
};

}  // namespace QARVO::Play::Manager
