#pragma once

#include <memory>

#include "battle/abilities/actions/abstract_delay_action.h"
#include "battle/abilities/spawn/shot_procedure_player.h"
#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/actions/action_kinds.h"

namespace QARVO::Play::Action {

// Fires projectiles by its procedure: MultiShotCount + 1 passes over the shot events, each event
// firing its attributes (all at once, or one after another by their timings) and then waiting its
// interval shared out among the passes. The active phase ends when the procedure is done.
class CreateProjectileAction : public AbstractDelayAction, public IProjectileSpawner {
public:
    CreateProjectileAction(int32_t actionIndex, const CreateProjectileActionInfo& info);

    bool Available() const override;
    void Start(bool force) override;
    void Apply(Utility::ISpawnCache& cache, ProjectileEntity& projectile) override;
    // Every attribute of the procedure, times its passes.
    int32_t TotalAttributeCount() const { return _projectileProcedure.GetTotalAttributeCount(); }
    // The intervals of every shot event but the last; only feeds the run's whole length.
    float ActiveTime() const override;

protected:
    void ProcessActive(float dt) override;

private:
    void Fire(const Property::ProjectileAttribute& attribute, int32_t shotNumber);

    const CreateProjectileActionInfo* _info;
    std::shared_ptr<Property::ProjectileTemplate> _projectileTemplate;
    Property::ProjectileProcedure _projectileProcedure;
    Utility::ShotProcedurePlayer _shots;
};

}  // namespace QARVO::Play::Action
