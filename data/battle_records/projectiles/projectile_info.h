#pragma once

#include <string>
#include <tuple>

#include "data/battle_records/areas/push_info.h"
#include "data/battle_records/projectiles/projectile_effect_info.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"

// A moving hit circle with its push, its effects and a buff given to what it hits.
class ProjectileInfo {
public:
    std::string Id;
    // The pooled scene object of the projectile.
    std::string PrefabPath = "projectile_circle";
    float ColliderRadius = 0;
    Vector2 ColliderOffset;
    ::PushInfo PushInfo;
    ProjectileEffectInfo EffectInfo;
    bool IsRemoveWhenOwnerDead = false;
    std::string BuffId;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &ProjectileInfo::Id),
                          Member("PrefabPath", &ProjectileInfo::PrefabPath),
                          Member("ColliderRadius", &ProjectileInfo::ColliderRadius),
                          Member("ColliderOffset", &ProjectileInfo::ColliderOffset),
                          Member("PushInfo", &ProjectileInfo::PushInfo),
                          Member("EffectInfo", &ProjectileInfo::EffectInfo),
                          Member("IsRemoveWhenOwnerDead", &ProjectileInfo::IsRemoveWhenOwnerDead),
                          Member("BuffId", &ProjectileInfo::BuffId)};
    }
};
