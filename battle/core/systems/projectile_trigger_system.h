#pragma once

#include <memory>
#include <utility>

#include "battle/core/world/base_system.h"

class ActorEntity;
class ProjectileEntity;

namespace QARVO::EventDisp {
class ProjectileHitParam;
}

namespace QARVO::Play::GSystem {

class AliveSystem;
class BuffSystem;
class MoveSystem;
class OwnerSystem;
class ProjectileAttackSystem;
class ProjectileSystem;
class PushSystem;

// Turns the contacts of projectiles with actors into hits: a projectile strikes up to its hit count
// of actors and ends on the last, or passes through everything with a hit count of 0.
class ProjectileTriggerSystem : public BaseSystem {
public:
    ProjectileTriggerSystem();
    ~ProjectileTriggerSystem() override;

    // A contact begins.
    void Process(ProjectileEntity& projectile, ActorEntity& actor);

protected:
    void OnCreate() override;

private:
    // (needs destroying, hits).
    std::pair<bool, bool> Touch(ProjectileEntity& projectile, ActorEntity& actor);
    void Hit(ProjectileEntity& projectile, ActorEntity& actor);

    ProjectileSystem* _projectileSystem = nullptr;
    ProjectileAttackSystem* _projectileAttackSystem = nullptr;
    MoveSystem* _moveSystem = nullptr;
    PushSystem* _pushSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
    BuffSystem* _buffSystem = nullptr;
    // Reused for every hit; listeners must not keep it.
    std::shared_ptr<EventDisp::ProjectileHitParam> _hitParam;
};

}  // namespace QARVO::Play::GSystem
