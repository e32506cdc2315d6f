#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "platform/core/enum_reflection.h"

// The effects of a projectile: in flight, on a hit, when it pierces and when it ends.
class ProjectileEffectInfo {
public:
    enum class Type : int32_t { None = 0, Base = 1, Hit = 2, Pierce = 3, Destroy = 4 };

    std::string Base;
    std::string Hit;
    std::string Pierce;
    std::string Destroy;

    // Stores the id in the field of that type; None changes nothing.
    void Set(Type type, std::string id);
    // Each id of `other` that is not empty replaces this one's.
    void Override(const ProjectileEffectInfo& other);
    // [Base, Hit, Pierce, Destroy]
    std::vector<std::string> GetAll() const { return {Base, Hit, Pierce, Destroy}; }
    ProjectileEffectInfo Clone() const { return *this; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Base", &ProjectileEffectInfo::Base), Member("Hit", &ProjectileEffectInfo::Hit),
                          Member("Pierce", &ProjectileEffectInfo::Pierce), Member("Destroy", &ProjectileEffectInfo::Destroy)};
    }
};
