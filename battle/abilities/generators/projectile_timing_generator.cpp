/*
 * Replays its own copy of a record's shot procedure. SetInfo loads the copy and the volley
 * templates, Created rewinds the player, and each Simulate with an owner present advances it by
 * one step, whose shots go out through the inherited FireShot. OnReturn drops the record and the
 * copy.
 */
#include "battle/abilities/generators/projectile_timing_generator.h"

#include "data/battle_records/generators/generator_info.h"

namespace QARVO::Play::Generator {

void ProjectileTiming::SetInfo(const ::GeneratorInfo* info) {
    AbstractGenerator::SetInfo(info);
    _timingInfo = dynamic_cast<const ::ProjectileTimingInfo*>(info);
    if (_timingInfo == nullptr) {
        // A record of another kind leaves no main template, so Step returns before the player
        // moves.
        _projectileProcedure = {};
        return SetVolley(nullptr, nullptr, nullptr, nullptr);
    }
    SetVolley(_timingInfo->ProjectileTemplate.get(), _timingInfo->DestroyAreaTemplate.get(), _timingInfo->DestroyProjectileTemplate.get(),
              &_timingInfo->DestroyProjectileAttributes);
    _projectileProcedure = _timingInfo->ProjectileProcedure.Clone();
}

void ProjectileTiming::Created() { _shots.Restart(); }

void ProjectileTiming::Simulate(float dt) {
    AbstractGenerator::Simulate(dt);
    if (Owner() != nullptr) Step(dt);
}

void ProjectileTiming::Step(float dt) {
    // Without a main projectile the player is not advanced at all, so its waits do not run down
    // either.
    if (!HasMainProjectile()) return;
    const auto fire = [this](const Action::Property::ProjectileAttribute& attribute, int32_t shotNumber) {
        FireShot(attribute, shotNumber);
    };
    _shots.Step(_projectileProcedure, Action::Utility::ShotProcedurePlayer::Interval::Whole, dt, fire);
}

void ProjectileTiming::OnReturn() {
    ProjectileVolleyGenerator::OnReturn();
    _timingInfo = nullptr;
    _projectileProcedure = {};
}

}  // namespace QARVO::Play::Generator
