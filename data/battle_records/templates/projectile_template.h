#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/projectiles/projectile_effect_info.h"
#include "data/battle_records/templates/template_types.h"
#include "data/json/json_member.h"

namespace QARVO::Play::Action::Property {

// The sides a projectile passes through.
class IgnoreOption {
public:
    bool Player = false;
    bool Monster = false;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Player", &IgnoreOption::Player), Member("Monster", &IgnoreOption::Monster)};
    }
};

// What a spawned projectile is: which projectile record, a movement that replaces the record's (unless
// of type None or Undefined), damage, hits, life time, what destroys it and its effects. Clone copies
// every field, the movement and the effects by their own Clone.
class ProjectileTemplate {
public:
    std::string ProjectileId;
    std::shared_ptr<::MoveInfo> MoveInfo = std::make_shared<NullMoveInfo>();
    float DamageRate = 1;
    // Most hits before it ends.
    int32_t HitCount = 0;
    QARVO::Play::Action::Property::IgnoreOption IgnoreOption;
    // Seconds; above 0 it replaces the projectile's own life time.
    float LifeTime = 0;
    CollisionAttribute ImmediateDestroyType = CollisionAttribute::Undefined;
    ::ProjectileEffectInfo _projectileEffectInfo;
    float EffectScale = 1;

    const ::ProjectileEffectInfo& ProjectileEffectInfo() const { return _projectileEffectInfo; }
    std::shared_ptr<ProjectileTemplate> Clone() const;
    bool IsSet() const { return !ProjectileId.empty(); }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("ProjectileId", &ProjectileTemplate::ProjectileId),
                          Member("MoveInfo", &ProjectileTemplate::MoveInfo),
                          Member("DamageRate", &ProjectileTemplate::DamageRate),
                          Member("HitCount", &ProjectileTemplate::HitCount),
                          Member("IgnoreOption", &ProjectileTemplate::IgnoreOption),
                          Member("LifeTime", &ProjectileTemplate::LifeTime),
                          Member("ImmediateDestroyType", &ProjectileTemplate::ImmediateDestroyType),
                          Member("_projectileEffectInfo", &ProjectileTemplate::_projectileEffectInfo),
                          Member("EffectScale", &ProjectileTemplate::EffectScale)};
    }
};

}  // namespace QARVO::Play::Action::Property
