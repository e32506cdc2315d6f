#pragma once

#include <cstdint>

namespace QARVO::Play::Entities {
class IEntity;
}

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// What a buff acts in: the world, the entity holding it and the entity that caused the attach.
//
// Lifetime: the cache and the owner are borrowed from the world; the owner holds the buff.
struct BuffContext {
    ManagerCacheSystem* Cache = nullptr;
    Entities::IEntity* Owner = nullptr;
    // The area, projectile or actor passed as invoker; 0 in the context a buff component keeps.
    int32_t InvokerSerial = 0;
};

}  // namespace QARVO::Play::GSystem
