#include "battle/abilities/generators/projectile_timing_generator.h"

#include "data/battle_records/generators/generator_info.h"

namespace QARVO::Play::Generator {

void ProjectileTiming::SetInfo(const ::GeneratorInfo* info) {
    AbstractGenerator::SetInfo(info);
    _timingInfo = dynamic_cast<const ::ProjectileTimingInfo*>(info);
    if (_timingInfo == nullptr) {
        _projectileProcedure = {};
        return SetVolley(nullptr, nullptr, nullptr, nullptr);
    }
    SetVolley(_timingInfo->ProjectileTemplate.get(), _timingInfo->DestroyAreaTemplate.get(), _timingInfo->DestroyProjectileTemplate.get(),
              &_timingInfo->DestroyProjectileAttributes);
    _projectileProcedure = _timingInfo->ProjectileProcedure.Clone();
}

void ProjectileTiming::Created() {
    _firedShotCount = 0;
    _fired = false;
    _shotIdx = 0;
    _shotEventIdx = 0;
    _projectileIdx = 0;
    _shotEventElapsedTime = 0;
    _projectileElapsedTime = 0;
}

void ProjectileTiming::Simulate(float dt) {
    AbstractGenerator::Simulate(dt);
    if (Owner() != nullptr) Step(dt);
}

void ProjectileTiming::Step(float dt) {
    if (!HasMainProjectile() || _shotIdx >= _projectileProcedure.ShotCount()) return;
    const auto& events = _projectileProcedure.ShotEvents;
    if (_shotEventIdx >= static_cast<int32_t>(events.size())) {
        ++_shotIdx;
        _shotEventIdx = 0;
        return;
    }
    const Action::Property::ShotEvent& shotEvent = events[_shotEventIdx];
    if (_fired) {
        _shotEventElapsedTime += dt;
        if (_shotEventElapsedTime >= shotEvent.IntervalTime) {
            _fired = false;
            _projectileIdx = 0;
            _shotEventElapsedTime = 0;
            ++_shotEventIdx;
        }
        return;
    }
    if (!shotEvent.UseTiming) {
        FireAll(shotEvent.ProjectileAttributes);
        _fired = true;
        return;
    }
    if (_projectileIdx >= static_cast<int32_t>(shotEvent.ProjectileAttributes.size())) {
        // A timed event without attributes has nothing to fire: it counts as fired.
        _fired = true;
        return;
    }
    const Action::Property::ProjectileAttribute& attribute = shotEvent.ProjectileAttributes[_projectileIdx];
    _projectileElapsedTime += dt;
    if (_projectileElapsedTime < attribute.Timing) return;
    if (attribute.OneShotCount >= 0) {
        FireShot(attribute, _firedShotCount);
        ++_firedShotCount;
        if (_firedShotCount < attribute.OneShotCount) {
            _projectileElapsedTime = 0;
            return;
        }
    }
    _projectileElapsedTime = 0;
    ++_projectileIdx;
    _fired = _projectileIdx >= static_cast<int32_t>(shotEvent.ProjectileAttributes.size());
}

void ProjectileTiming::OnReturn() {
    ProjectileVolleyGenerator::OnReturn();
    _timingInfo = nullptr;
    _projectileProcedure = {};
}

}  // namespace QARVO::Play::Generator
