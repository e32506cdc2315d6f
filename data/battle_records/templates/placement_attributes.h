#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "data/battle_records/templates/area_template.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"
#include "platform/crypto/random.h"

// Where and when a spawned area, generator or projectile is placed. Angles are whole degrees.
namespace QARVO::Play::Action::Property {

class AttributeOffset {
public:
    Vector2 OffsetPos;
    int32_t OffsetAngle = 0;
    int32_t MinRandomAngle = 0;
    int32_t MaxRandomAngle = 0;
    // Path tiles ahead of the actor's current tile.
    int32_t OffsetTile = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("OffsetPos", &AttributeOffset::OffsetPos), Member("OffsetAngle", &AttributeOffset::OffsetAngle),
                          Member("MinRandomAngle", &AttributeOffset::MinRandomAngle),
                          Member("MaxRandomAngle", &AttributeOffset::MaxRandomAngle),
                          Member("OffsetTile", &AttributeOffset::OffsetTile)};
    }
};

class AreaAttribute {
public:
    // Angles count from the actor's movement direction.
    bool IsLocal = false;
    std::optional<AttributeOffset> Offset;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("IsLocal", &AreaAttribute::IsLocal), Member("Offset", &AreaAttribute::Offset)};
    }
};

class AreaTimingAttribute : public AreaAttribute {
public:
    // Fraction of the active phase.
    float Timing = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(AreaAttribute::JsonMembers(), std::tuple{Member("Timing", &AreaTimingAttribute::Timing)});
    }
};

// A template with its own placements; Clone copies the template and keeps the same attribute objects
// in a new list.
class AreaTemplateWithAttributes {
public:
    std::shared_ptr<QARVO::Play::Action::Property::AreaTemplate> AreaTemplate = std::make_shared<Property::AreaTemplate>();
    std::vector<std::shared_ptr<AreaTimingAttribute>> AreaAttributes;

    AreaTemplateWithAttributes Clone() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AreaTemplate", &AreaTemplateWithAttributes::AreaTemplate),
                          Member("AreaAttributes", &AreaTemplateWithAttributes::AreaAttributes)};
    }
};

// Clone keeps the same Offsets list.
class GeneratorAttribute {
public:
    bool IsLocal = true;
    std::shared_ptr<std::vector<AttributeOffset>> Offsets = std::make_shared<std::vector<AttributeOffset>>();

    // One offset drawn from the list with `random` (a stream of its own, not the world's seeded
    // sequence); the only one without a draw; none for an empty list.
    std::optional<AttributeOffset> GetOffset(platform::Random& random) const;
    GeneratorAttribute Clone() const { return *this; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("IsLocal", &GeneratorAttribute::IsLocal), Member("Offsets", &GeneratorAttribute::Offsets)};
    }
};

class GenerateEvent {
public:
    std::vector<GeneratorAttribute> GeneratorAttributes;
    // Seconds after this event before the next.
    float PostDelay = 0;

    GenerateEvent Clone() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("GeneratorAttributes", &GenerateEvent::GeneratorAttributes),
                          Member("PostDelay", &GenerateEvent::PostDelay)};
    }
};

class ProjectileAttribute {
public:
    bool IsLocal = false;
    Vector2 Offset;
    float Angle = 0;
    // Seconds before it moves.
    float WaitTime = 0;
    // Seconds, for timed shot events.
    float Timing = 0;
    int32_t MinRandomAngle = 0;
    int32_t MaxRandomAngle = 0;
    // Projectiles per attribute.
    int32_t OneShotCount = 0;
    // Angle is multiplied by the shot number.
    bool AddAngle = false;

    ProjectileAttribute Clone() const { return *this; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("IsLocal", &ProjectileAttribute::IsLocal),
                          Member("Offset", &ProjectileAttribute::Offset),
                          Member("Angle", &ProjectileAttribute::Angle),
                          Member("WaitTime", &ProjectileAttribute::WaitTime),
                          Member("Timing", &ProjectileAttribute::Timing),
                          Member("MinRandomAngle", &ProjectileAttribute::MinRandomAngle),
                          Member("MaxRandomAngle", &ProjectileAttribute::MaxRandomAngle),
                          Member("OneShotCount", &ProjectileAttribute::OneShotCount),
                          Member("AddAngle", &ProjectileAttribute::AddAngle)};
    }
};

class ShotEvent {
public:
    bool UseTiming = false;
    std::vector<ProjectileAttribute> ProjectileAttributes;
    float IntervalTime = 0;

    ShotEvent Clone() const { return *this; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("UseTiming", &ShotEvent::UseTiming),
                          Member("ProjectileAttributes", &ShotEvent::ProjectileAttributes),
                          Member("IntervalTime", &ShotEvent::IntervalTime)};
    }
};

class ProjectileProcedure {
public:
    std::vector<ShotEvent> ShotEvents;
    // Extra passes over the shot events.
    int32_t MultiShotCount = 0;

    ProjectileProcedure Clone() const { return *this; }
    // The number of passes.
    int32_t ShotCount() const { return MultiShotCount + 1; }
    // Every attribute of every shot event, times the passes.
    int32_t GetTotalAttributeCount() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("ShotEvents", &ProjectileProcedure::ShotEvents),
                          Member("MultiShotCount", &ProjectileProcedure::MultiShotCount)};
    }
};

}  // namespace QARVO::Play::Action::Property

// The short name the battle records use for the placement and template types.
namespace ActionProperty = QARVO::Play::Action::Property;
