/*
 * Describes generators as data: a common base holds the id, life time, movement and shown effect,
 * and each derived class adds the templates and timings of one way of spawning. An object is
 * chosen through the PolyFamily table and its fields are described by JsonMembers, which each
 * derived class with fields of its own extends from the base. Users then ask it two things without
 * knowing its type: TypeOfGenerator for the runtime class to create, and EffectList for the
 * effects it may show. The objects hold no running state such as elapsed time.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/common/record_contracts.h"
#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/projectile_template.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"
#include "data/json/poly_family.h"
#include "platform/core/enum_reflection.h"

// The numbers do not line up with GeneratorClass, so one cannot be cast to the other: a timing
// area is 4 here but 1 there, and a single projectile is 1 here but 2 there. The classes below
// report GeneratorClass.
QARVO_ENUM(GeneratorType, int32_t, Undefined = 0, OnceProjectile = 1, TimingProjectile = 2, OnceArea = 3, TimingArea = 4,
           OnceProjectilePerEntity = 5)
// The runtime generator class a generator record creates; the generator system keeps a pool of each.
QARVO_ENUM(GeneratorClass, int32_t, Area = 0, AreaTiming = 1, Projectile = 2, ProjectileTiming = 3, ProjectilePerEntity = 4)
// Which entities a per-entity projectile generator aims at.
QARVO_ENUM(EntityCreateType, int32_t, Undefined = 0, AllCharacter = 1, TargetActor = 2, Creator = 3, AllMonster = 4)

// An invisible spawner that makes areas or projectiles on a schedule from templates. Its effect list
// holds every effect a generator of the record may show; ids are listed as they are, empty ones and
// repeats included, each part only when its record exists.
class GeneratorInfo : public IHaveEffect {
public:
    // GeneratorData passes its record id along when it copies a generator, so that the copy is
    // named after the record.
    std::string Id;
    // Seconds the generator lives.
    float LifeTime = 3;
    // Starts as a NullMoveInfo rather than a null pointer, so a new generator already has a
    // movement object. The leading :: is needed because the member has the same name as its type.
    std::shared_ptr<::MoveInfo> MoveInfo = std::make_shared<NullMoveInfo>();
    // The effect shown on the generator.
    std::string Base;

    // None: the generator system refuses the record.
    virtual std::optional<GeneratorClass> TypeOfGenerator() const = 0;
    // Always one entry, also when Base is empty. Derived lists begin with it, so index 0 is the
    // generator's own effect.
    std::vector<std::string> BaseEffectList() const { return {Base}; }

    // Static and not virtual: each derived class has to join this tuple with its own, or its
    // objects would lose these four members from their JSON description.
    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &GeneratorInfo::Id), Member("LifeTime", &GeneratorInfo::LifeTime),
                          Member("MoveInfo", &GeneratorInfo::MoveInfo), Member("Base", &GeneratorInfo::Base)};
    }

protected:
    // Construction and copying are protected so that a bare base object cannot be made and a
    // derived one cannot be sliced by copying it as a GeneratorInfo. The default copy duplicates
    // the shared pointers only, so a copied generator shares its movement and templates with the
    // source.
    GeneratorInfo() = default;
    GeneratorInfo(const GeneratorInfo&) = default;
    GeneratorInfo& operator=(const GeneratorInfo&) = default;
};

// This specialization has to be visible before any code uses the family for GeneratorInfo, which
// is why it stands right after the base class. The table itself needs the complete derived types
// and is therefore built in the source file.
template <>
struct PolyFamily<GeneratorInfo> {
    static const PolyFamilyTable<GeneratorInfo>& Table();
};

// Stands for a record without a usable generator: it has no runtime class, yet it still lists its
// base effect.
class NullGeneratorInfo : public GeneratorInfo {
public:
    std::optional<GeneratorClass> TypeOfGenerator() const override { return std::nullopt; }
    std::vector<std::string> EffectList() const override { return BaseEffectList(); }
};

// Makes its area once at AreaTiming seconds and its sub-area at SubAreaTiming.
class OnceAreaInfo : public GeneratorInfo {
public:
    // Independent of SubAreaTiming: nothing here requires the sub-area to come later, and both
    // start at 0.
    float AreaTiming = 0;
    // Starts as a default template, not null. A null one is allowed as far as EffectList is
    // concerned, which leaves that part out.
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    float SubAreaTiming = 0;
    std::shared_ptr<ActionProperty::AreaTemplate> SubAreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    std::optional<GeneratorClass> TypeOfGenerator() const override { return GeneratorClass::Area; }
    std::vector<std::string> EffectList() const override;

    // The base members come first, then the four of this class, eight in all. The strings are the
    // JSON keys, so renaming one cuts it off from text already written.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(GeneratorInfo::JsonMembers(),
                              std::tuple{Member("AreaTiming", &OnceAreaInfo::AreaTiming), Member("AreaTemplate", &OnceAreaInfo::AreaTemplate),
                                         Member("SubAreaTiming", &OnceAreaInfo::SubAreaTiming),
                                         Member("SubAreaTemplate", &OnceAreaInfo::SubAreaTemplate)});
    }
};

// Makes its areas at the timings of its attribute lists.
class AreaTimingInfo : public GeneratorInfo {
public:
    // Goes with AreaTemplate, as SubAreaTimingAttributes goes with SubAreaTemplate: each list
    // holds the timings and its template says what is made. The two lists may differ in length.
    std::vector<ActionProperty::AreaTimingAttribute> AreaTimingAttributes;
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    std::vector<ActionProperty::AreaTimingAttribute> SubAreaTimingAttributes;
    std::shared_ptr<ActionProperty::AreaTemplate> SubAreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    std::optional<GeneratorClass> TypeOfGenerator() const override { return GeneratorClass::AreaTiming; }
    // Lists both templates' effects once each, however many timings there are; even an area with
    // an empty timing list is included.
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(GeneratorInfo::JsonMembers(),
                              std::tuple{Member("AreaTimingAttributes", &AreaTimingInfo::AreaTimingAttributes),
                                         Member("AreaTemplate", &AreaTimingInfo::AreaTemplate),
                                         Member("SubAreaTimingAttributes", &AreaTimingInfo::SubAreaTimingAttributes),
                                         Member("SubAreaTemplate", &AreaTimingInfo::SubAreaTemplate)});
    }
};

// Fires its projectiles once; what they leave when they end is the destroy projectile and area.
class OnceProjectileInfo : public GeneratorInfo {
public:
    // The members of this class begin with a lower-case letter and so do their JSON keys, unlike
    // those of ProjectileTimingInfo. Keep the two spellings apart when moving data between the
    // types.
    std::vector<ActionProperty::ProjectileAttribute> projectileAttributes;
    std::shared_ptr<ActionProperty::ProjectileTemplate> projectileTemplate = std::make_shared<ActionProperty::ProjectileTemplate>();
    // The projectile left at the end has its own template and its own attribute list below;
    // destroyAreaTemplate has no such list.
    std::shared_ptr<ActionProperty::ProjectileTemplate> destroyProjectileTemplate =
        std::make_shared<ActionProperty::ProjectileTemplate>();
    std::vector<ActionProperty::ProjectileAttribute> destroyProjectileAttributes;
    std::shared_ptr<ActionProperty::AreaTemplate> destroyAreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    std::optional<GeneratorClass> TypeOfGenerator() const override { return GeneratorClass::Projectile; }
    // Order: base effect, projectile, destroy projectile, destroy area. An effect reached through
    // two of them appears twice.
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(GeneratorInfo::JsonMembers(),
                              std::tuple{Member("projectileAttributes", &OnceProjectileInfo::projectileAttributes),
                                         Member("projectileTemplate", &OnceProjectileInfo::projectileTemplate),
                                         Member("destroyProjectileTemplate", &OnceProjectileInfo::destroyProjectileTemplate),
                                         Member("destroyProjectileAttributes", &OnceProjectileInfo::destroyProjectileAttributes),
                                         Member("destroyAreaTemplate", &OnceProjectileInfo::destroyAreaTemplate)});
    }
};

// Fires volleys by its shot procedure.
class ProjectileTimingInfo : public GeneratorInfo {
public:
    // Qualified with its namespace because the member takes the same name as the type.
    std::shared_ptr<ActionProperty::ProjectileTemplate> ProjectileTemplate = std::make_shared<ActionProperty::ProjectileTemplate>();
    // Held by value, so unlike the templates it can never be null, and copying the generator gives
    // the copy a procedure object of its own.
    ActionProperty::ProjectileProcedure ProjectileProcedure;
    std::shared_ptr<ActionProperty::ProjectileTemplate> DestroyProjectileTemplate =
        std::make_shared<ActionProperty::ProjectileTemplate>();
    std::vector<ActionProperty::ProjectileAttribute> DestroyProjectileAttributes;
    std::shared_ptr<ActionProperty::AreaTemplate> DestroyAreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    std::optional<GeneratorClass> TypeOfGenerator() const override { return GeneratorClass::ProjectileTiming; }
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(GeneratorInfo::JsonMembers(),
                              std::tuple{Member("ProjectileTemplate", &ProjectileTimingInfo::ProjectileTemplate),
                                         Member("ProjectileProcedure", &ProjectileTimingInfo::ProjectileProcedure),
                                         Member("DestroyProjectileTemplate", &ProjectileTimingInfo::DestroyProjectileTemplate),
                                         Member("DestroyProjectileAttributes", &ProjectileTimingInfo::DestroyProjectileAttributes),
                                         Member("DestroyAreaTemplate", &ProjectileTimingInfo::DestroyAreaTemplate)});
    }
};

// Fires one aimed shot per chosen entity. areaIsLocal and areaAngle are kept with the record; the
// battle does not read them.
class OnceProjectilePerEntityInfo : public GeneratorInfo {
public:
    // Starts as Undefined, which names no group of entities, so a useful record has to set it; 1
    // for example stands for AllCharacter and 4 for AllMonster.
    EntityCreateType entityCreateType = EntityCreateType::Undefined;
    Vector2 departureOffset;
    std::shared_ptr<ActionProperty::ProjectileTemplate> projectileTemplate = std::make_shared<ActionProperty::ProjectileTemplate>();
    std::vector<ActionProperty::ProjectileAttribute> projectileAttributes;
    // What a shot leaves at its end is an area only; this type has no destroy projectile, and its
    // EffectList passes null in that place.
    std::shared_ptr<ActionProperty::AreaTemplate> destroyAreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    bool areaIsLocal = false;
    int32_t areaAngle = 0;

    std::optional<GeneratorClass> TypeOfGenerator() const override { return GeneratorClass::ProjectilePerEntity; }
    std::vector<std::string> EffectList() const override;

    // areaIsLocal and areaAngle are listed although the battle ignores them, so that their values
    // survive reading and writing a record. With the base's four members the tuple has eleven
    // entries.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(GeneratorInfo::JsonMembers(),
                              std::tuple{Member("entityCreateType", &OnceProjectilePerEntityInfo::entityCreateType),
                                         Member("departureOffset", &OnceProjectilePerEntityInfo::departureOffset),
                                         Member("projectileTemplate", &OnceProjectilePerEntityInfo::projectileTemplate),
                                         Member("projectileAttributes", &OnceProjectilePerEntityInfo::projectileAttributes),
                                         Member("destroyAreaTemplate", &OnceProjectilePerEntityInfo::destroyAreaTemplate),
                                         Member("areaIsLocal", &OnceProjectilePerEntityInfo::areaIsLocal),
                                         Member("areaAngle", &OnceProjectilePerEntityInfo::areaAngle)});
    }
};
