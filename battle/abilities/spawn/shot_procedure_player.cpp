/*
 * Runs a shot procedure as a state machine that Step moves forward. The indices tell which pass,
 * event and attribute is current, and _fired tells whether the event still has to fire or is
 * waiting out its interval. StepTimed sets the same flag after the last attribute, so timed and
 * untimed events share one wait.
 */
#include "battle/abilities/spawn/shot_procedure_player.h"

namespace QARVO::Play::Action::Utility {

// Assigning a fresh player resets every field, the running shot number included.
void ShotProcedurePlayer::Restart() { *this = ShotProcedurePlayer(); }

bool ShotProcedurePlayer::AtFirstShot(const Property::ProjectileProcedure& procedure) const {
    return _shotIdx == 0 && _shotEventIdx == 0 && _projectileIdx == 0 && !_fired && !procedure.ShotEvents.empty();
}

bool ShotProcedurePlayer::Step(const Property::ProjectileProcedure& procedure, Interval interval, float dt, const Fire& fire) {
    if (_shotIdx >= procedure.ShotCount()) return false;
    const auto& events = procedure.ShotEvents;
    // Going on to the next pass takes a step of its own that fires nothing; the result already
    // tells whether a pass is left.
    if (_shotEventIdx >= static_cast<int32_t>(events.size())) {
        ++_shotIdx;
        _shotEventIdx = 0;
        return _shotIdx < procedure.ShotCount();
    }
    const Property::ShotEvent& shotEvent = events[_shotEventIdx];
    if (_fired) {
        // With IntervalTime 3 and MultiShotCount 2 the wait is 3 when whole, and 3 / 3 = 1 when
        // shared among the passes.
        const float wait = interval == Interval::Whole ? shotEvent.IntervalTime
                                                       : shotEvent.IntervalTime / static_cast<float>(procedure.MultiShotCount + 1);
        // The wait starts with the step after the firing one, and time beyond it is dropped, not
        // carried into the next event.
        _shotEventElapsedTime += dt;
        if (_shotEventElapsedTime >= wait) {
            _fired = false;
            _projectileIdx = 0;
            _shotEventElapsedTime = 0;
            ++_shotEventIdx;
        }
        return true;
    }
    if (shotEvent.UseTiming) {
        StepTimed(shotEvent, dt, fire);
        return true;
    }
    for (const Property::ProjectileAttribute& attribute : shotEvent.ProjectileAttributes) {
        if (attribute.OneShotCount <= 0) {
            fire(attribute, 0);
        } else {
            for (int32_t shot = 0; shot < attribute.OneShotCount; ++shot) fire(attribute, shot);
        }
    }
    _fired = true;
    return true;
}

void ShotProcedurePlayer::StepTimed(const Property::ShotEvent& shotEvent, float dt, const Fire& fire) {
    const auto& attributes = shotEvent.ProjectileAttributes;
    if (_projectileIdx >= static_cast<int32_t>(attributes.size())) {
        // A timed event without attributes has nothing to wait for.
        _fired = true;
        return;
    }
    const Property::ProjectileAttribute& attribute = attributes[_projectileIdx];
    // Timing counts from the previous shot, not from the start of the event. With Timing 0.5 and
    // steps of 0.2 the shot comes on the third step, at 0.6, and the count then restarts from 0.
    _projectileElapsedTime += dt;
    if (_projectileElapsedTime < attribute.Timing) return;
    if (attribute.OneShotCount >= 0) {
        fire(attribute, _firedShotCount);
        ++_firedShotCount;
        if (_firedShotCount < attribute.OneShotCount) {
            _projectileElapsedTime = 0;
            return;
        }
    }
    _projectileElapsedTime = 0;
    ++_projectileIdx;
    _fired = _projectileIdx >= static_cast<int32_t>(attributes.size());
}

}  // namespace QARVO::Play::Action::Utility
