#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/core/world/base_system.h"

class ActorEntity;
class ProjectileEntity;

namespace QARVO::Play::GSystem {

class MoveSystem;
class LifeTimeSystem;
class TeamSystem;

// Keeps, per projectile, the actors it has bounced to, and turns a projectile toward the nearest
// enemy it has not reached yet. Nothing in the battle asks it to yet.
class RicochetSystem : public BaseSystem {
public:
    // Turns the projectile toward the nearest attackable actor other than `ricochetBase` and those it
    // bounced to (the first found wins a tie) and starts its life again; false when there is none.
    bool TryRecochet(ProjectileEntity& projectile, const ActorEntity* ricochetBase);
    void OnProjectileRemove(const ProjectileEntity& projectile);

    const std::vector<int32_t>* RicochettedActors(int32_t projectileSerial) const;

protected:
    void OnCreate() override;

private:
    TeamSystem* _teamSystem = nullptr;
    MoveSystem* _moveSystem = nullptr;
    LifeTimeSystem* _lifeTimeSystem = nullptr;
    std::map<int32_t, std::vector<int32_t>> _ricochettedActors;
};

}  // namespace QARVO::Play::GSystem
