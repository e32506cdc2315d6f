/*
 * Defines the collision shapes as one polymorphic family that can be copied and stored as JSON.
 * The base holds what the shapes share, and each shape adds its dimensions, names its
 * ColliderShape and overrides Clone. A shape with fields of its own also appends them to its
 * parent's JsonMembers, so a new field has to be listed there to be stored.
 */
#pragma once

#include <memory>
#include <tuple>

#include "data/battle_records/colliders/collider_types.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"
#include "data/json/poly_family.h"

// A collision shape with its layer, offset and delayed activation, as the collider component reads
// it. Clone copies every field.
class ColliderInfo {
public:
    ::ColliderType ColliderType = ColliderType::Undefined;
    Vector2 Offset;
    // Seconds before the shape becomes active; 0 or less: at once.
    float ActiveTime = 0;

    virtual ~ColliderInfo() = default;
    virtual ColliderShapeType ColliderShape() const = 0;
    // Each concrete class must override this with its own type, or the copy loses the derived
    // fields.
    virtual std::unique_ptr<ColliderInfo> Clone() const = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("ColliderType", &ColliderInfo::ColliderType), Member("Offset", &ColliderInfo::Offset),
                          Member("ActiveTime", &ColliderInfo::ActiveTime)};
    }

protected:
    // Protected, so that code outside the family cannot slice a shape by copying it as a bare
    // ColliderInfo, while the derived copies that Clone makes still work.
    ColliderInfo() = default;
    ColliderInfo(const ColliderInfo&) = default;
    ColliderInfo& operator=(const ColliderInfo&) = default;
};

template <>
struct PolyFamily<ColliderInfo> {
    // Defined in the .cpp file because the table needs the complete shape classes, which are
    // declared only below.
    static const PolyFamilyTable<ColliderInfo>& Table();
};

class NullColliderInfo : public ColliderInfo {
public:
    ColliderShapeType ColliderShape() const override { return ColliderShapeType::Undefined; }
    std::unique_ptr<ColliderInfo> Clone() const override { return std::make_unique<NullColliderInfo>(*this); }
};

class BoxColliderInfo : public ColliderInfo {
public:
    // Width and height.
    Vector2 BoxSize;

    ColliderShapeType ColliderShape() const override { return ColliderShapeType::Box; }
    std::unique_ptr<ColliderInfo> Clone() const override { return std::make_unique<BoxColliderInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ColliderInfo::JsonMembers(), std::tuple{Member("BoxSize", &BoxColliderInfo::BoxSize)});
    }
};

// A box that grows or shrinks from BoxSize to TargetSize: after WaitTime seconds, linearly over
// AlterationTime seconds.
class BoxColliderAlterationInfo : public BoxColliderInfo {
public:
    Vector2 TargetSize;
    float AlterationTime = 0;
    float WaitTime = 0;

    // Overridden again although the shape stays Box: the inherited Clone would build a plain
    // BoxColliderInfo and drop the target size and both times.
    std::unique_ptr<ColliderInfo> Clone() const override { return std::make_unique<BoxColliderAlterationInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(BoxColliderInfo::JsonMembers(),
                              std::tuple{Member("TargetSize", &BoxColliderAlterationInfo::TargetSize),
                                         Member("AlterationTime", &BoxColliderAlterationInfo::AlterationTime),
                                         Member("WaitTime", &BoxColliderAlterationInfo::WaitTime)});
    }
};

class CircleColliderInfo : public ColliderInfo {
public:
    float Radius = 0;
    // Degrees of an arc; 0: the whole circle.
    int32_t Angle = 0;

    // An arc answers Circle too, so only Angle tells it from a full circle.
    ColliderShapeType ColliderShape() const override { return ColliderShapeType::Circle; }
    std::unique_ptr<ColliderInfo> Clone() const override { return std::make_unique<CircleColliderInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ColliderInfo::JsonMembers(), std::tuple{Member("Radius", &CircleColliderInfo::Radius),
                                                                      Member("Angle", &CircleColliderInfo::Angle)});
    }
};
