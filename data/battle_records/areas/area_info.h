#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/areas/push_info.h"
#include "data/battle_records/colliders/collider_types.h"
#include "data/battle_records/events/event_info.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"

// The effects of an area: while it lives, on each hit, at its end.
class AreaEffectInfo {
public:
    std::string Base;
    std::string Hit;
    std::string Destroy;

    // [Base, Hit, Destroy]
    std::vector<std::string> GetAll() const { return {Base, Hit, Destroy}; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Base", &AreaEffectInfo::Base), Member("Hit", &AreaEffectInfo::Hit),
                          Member("Destroy", &AreaEffectInfo::Destroy)};
    }
};

// A hit shape that lives for a while, with its push, its effects and the events it carries.
class AreaInfo {
public:
    std::string Id;
    float LifeTime = 0;
    ColliderShapeType ShapeType = ColliderShapeType::Undefined;
    float ColliderRadius = 0;
    Vector2 BoxSize;
    Vector2 ColliderOffset;
    ::PushInfo PushInfo;
    bool IsRemoveWhenOwnerDead = false;
    AreaEffectInfo EffectInfo;
    std::vector<std::shared_ptr<EventInfo>> Events;

    // The pooled scene object of the area.
    std::string PrefabPath() const { return ShapeType == ColliderShapeType::Circle ? "area_circle" : "area_square"; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &AreaInfo::Id),
                          Member("LifeTime", &AreaInfo::LifeTime),
                          Member("ShapeType", &AreaInfo::ShapeType),
                          Member("ColliderRadius", &AreaInfo::ColliderRadius),
                          Member("BoxSize", &AreaInfo::BoxSize),
                          Member("ColliderOffset", &AreaInfo::ColliderOffset),
                          Member("PushInfo", &AreaInfo::PushInfo),
                          Member("IsRemoveWhenOwnerDead", &AreaInfo::IsRemoveWhenOwnerDead),
                          Member("EffectInfo", &AreaInfo::EffectInfo),
                          Member("Events", &AreaInfo::Events)};
    }
};
