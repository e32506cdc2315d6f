/*
 * Forwards each request to the world; the GSystem:: prefix is needed because the methods bear the
 * names of the system classes.
 */
#include "battle/core/systems/battle_spawn_cache.h"

#include "battle/core/systems/area_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

Action::Utility::ISerialSystem& BattleSpawnCache::SerialSystem() { return _world.GetSystem<GSystem::SerialSystem>(); }
Action::Utility::IAreaSystem& BattleSpawnCache::AreaSystem() { return _world.GetSystem<GSystem::AreaSystem>(); }
Action::Utility::IProjectileSystem& BattleSpawnCache::ProjectileSystem() { return _world.GetSystem<GSystem::ProjectileSystem>(); }
// Equal bounds draw nothing: NextInt(3, 3) gives 3 and leaves the seeded sequence where it was.
int32_t BattleSpawnCache::NextInt(int32_t min, int32_t max) { return min == max ? min : _world.NextInt(min, max); }

}  // namespace QARVO::Play::GSystem
