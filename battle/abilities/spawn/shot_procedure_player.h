#pragma once

#include <cstdint>
#include <functional>

#include "data/battle_records/templates/placement_attributes.h"

namespace QARVO::Play::Action::Utility {

// Plays a projectile procedure one step per frame: ShotCount() passes over the shot events, each event
// firing its attributes (all at once, or one after another by their timings, an attribute's
// OneShotCount shots numbered in a row over the whole run) and then waiting its interval. A step does
// one thing: it starts the next pass, ends a wait, or fires.
class ShotProcedurePlayer {
public:
    using Fire = std::function<void(const Property::ProjectileAttribute& attribute, int32_t shotNumber)>;

    // How long a shot event waits after firing: its whole interval, or the interval shared out among the
    // passes.
    enum class Interval { Whole, SharedAmongPasses };

    void Restart();
    // False, firing nothing, once every pass is done.
    bool Step(const Property::ProjectileProcedure& procedure, Interval interval, float dt, const Fire& fire);
    // True while the first attribute of the first pass is still to fire.
    bool AtFirstShot(const Property::ProjectileProcedure& procedure) const;

private:
    void StepTimed(const Property::ShotEvent& shotEvent, float dt, const Fire& fire);

    int32_t _shotIdx = 0;
    int32_t _shotEventIdx = 0;
    int32_t _projectileIdx = 0;
    float _shotEventElapsedTime = 0;
    float _projectileElapsedTime = 0;
    int32_t _firedShotCount = 0;
    bool _fired = false;
};

}  // namespace QARVO::Play::Action::Utility
