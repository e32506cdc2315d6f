/*
 * Writes a projectile's effect ids, either one slot chosen by type or all four layered from
 * another set.
 */
#include "data/battle_records/projectiles/projectile_effect_info.h"

void ProjectileEffectInfo::Set(Type type, std::string id) {
    switch (type) {
        case Type::Base: Base = std::move(id); break;
        case Type::Hit: Hit = std::move(id); break;
        case Type::Pierce: Pierce = std::move(id); break;
        case Type::Destroy: Destroy = std::move(id); break;
        case Type::None: break;
    }
}

void ProjectileEffectInfo::Override(const ProjectileEffectInfo& other) {
    // The pairs hold addresses, so assigning through mine changes this object's fields although
    // the loop copies each pair.
    for (auto [mine, theirs] : {std::pair{&Base, &other.Base}, std::pair{&Hit, &other.Hit}, std::pair{&Pierce, &other.Pierce},
                                std::pair{&Destroy, &other.Destroy}}) {
        if (!theirs->empty()) *mine = *theirs;
    }
}
