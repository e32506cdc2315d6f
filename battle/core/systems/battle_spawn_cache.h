#pragma once

#include <cstdint>

#include "battle/abilities/spawn/spawn_systems.h"

namespace QARVO::Play::GSystem {

class ManualSystemGroup;

// The world's serial, area and projectile systems and its seeded integer source, as the spawn
// helpers and the area and projectile spawners see them.
//
// Lifetime: borrows the world, which must outlive it (each system that hands it out holds one).
class BattleSpawnCache : public Action::Utility::ISpawnCache {
public:
    explicit BattleSpawnCache(ManualSystemGroup& world) : _world(world) {}

    Action::Utility::ISerialSystem& SerialSystem() override;
    Action::Utility::IAreaSystem& AreaSystem() override;
    Action::Utility::IProjectileSystem& ProjectileSystem() override;
    int32_t NextInt(int32_t min, int32_t max) override;

private:
    ManualSystemGroup& _world;
};

}  // namespace QARVO::Play::GSystem
