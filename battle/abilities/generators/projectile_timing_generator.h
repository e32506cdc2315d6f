#pragma once

#include <cstdint>

#include "battle/abilities/generators/projectile_volley_generator.h"
#include "battle/abilities/spawn/shot_procedure_player.h"

class ProjectileTimingInfo;

namespace QARVO::Play::Generator {

// Plays its record's shot procedure over its life, one step per frame while its owner lives: every
// shot event fires (all attributes at once, or one timed shot per step), waits its interval, and the
// whole list repeats MultiShotCount more times. Timed shots are numbered in a row over the whole life.
class ProjectileTiming : public ProjectileVolleyGenerator {
public:
    const ::ProjectileTimingInfo* ProjectileTimingInfo() const { return _timingInfo; }

    void SetInfo(const ::GeneratorInfo* info) override;
    void Created() override;
    void Simulate(float dt) override;
    void OnReturn() override;

protected:
    bool DefersDestroyArea() const override { return true; }

private:
    void Step(float dt);

    const ::ProjectileTimingInfo* _timingInfo = nullptr;
    Action::Property::ProjectileProcedure _projectileProcedure;
    Action::Utility::ShotProcedurePlayer _shots;
};

}  // namespace QARVO::Play::Generator
