#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actions/action_info.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/projectile_template.h"
#include "data/json/json_member.h"

// The twelve action kinds of skill containers. Lists and templates start as new empty objects.

// The fields of the kinds that place one template's area at each timing of a list.
class AreaTimingActionFields : public ActiveActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    std::vector<ActionProperty::AreaTimingAttribute> AreaTimingAttributes;
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    // The area's base, hit and end effects.
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActiveActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &AreaTimingActionFields::Departure),
                                         Member("AreaTimingAttributes", &AreaTimingActionFields::AreaTimingAttributes),
                                         Member("AreaTemplate", &AreaTimingActionFields::AreaTemplate)});
    }

protected:
    AreaTimingActionFields() = default;
};

// A character's held attack zone, active while monsters overlap the character.
class CreateNormalAttackActionInfo : public AreaTimingActionFields {};

// Creates the template's area at each timing of the list.
class CreateAreaTimingActionInfo : public AreaTimingActionFields {};

// The fields of the kinds that run templates, each with its own timings.
class AreaTemplateListActionFields : public ActiveActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    std::vector<ActionProperty::AreaTemplateWithAttributes> AreaTemplateWithAttributesList;

    // The effects of the first entry's area only: later entries are not looked at.
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActiveActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &AreaTemplateListActionFields::Departure),
                                         Member("AreaTemplateWithAttributesList",
                                                &AreaTemplateListActionFields::AreaTemplateWithAttributesList)});
    }

protected:
    AreaTemplateListActionFields() = default;
};

// Runs the templates of the list one after another.
class CreateChangeableAreaTimingActionInfo : public AreaTemplateListActionFields {};

// Runs the one template of the list reserved for the next start (the first by default).
class CreateVariableAreaTimingActionInfo : public AreaTemplateListActionFields {};

// Creates the area at every actor that carries the buff TargetBuffId.
class CreateAreaToTargetBuffActionInfo : public ActiveActionInfo {
public:
    ActionProperty::AreaTimingAttribute AreaTimingAttribute;
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    std::string TargetBuffId;

    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActiveActionInfo::JsonMembers(),
                              std::tuple{Member("AreaTimingAttribute", &CreateAreaToTargetBuffActionInfo::AreaTimingAttribute),
                                         Member("AreaTemplate", &CreateAreaToTargetBuffActionInfo::AreaTemplate),
                                         Member("TargetBuffId", &CreateAreaToTargetBuffActionInfo::TargetBuffId)});
    }
};

// Attaches BuffIds to every actor that carries the buff TargetBuffId.
class CreateBuffToTargetBuffActionInfo : public ActiveActionInfo {
public:
    std::vector<std::string> BuffIds;
    std::string TargetBuffId;

    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActiveActionInfo::JsonMembers(),
                              std::tuple{Member("BuffIds", &CreateBuffToTargetBuffActionInfo::BuffIds),
                                         Member("TargetBuffId", &CreateBuffToTargetBuffActionInfo::TargetBuffId)});
    }
};

// Creates the area at every actor (or trap) of the chosen group at each timing.
class CreateMultiAreaTimingActionInfo : public ActiveActionInfo {
public:
    MultiAreaActionType Type = MultiAreaActionType::Undefined;
    std::vector<ActionProperty::AreaTimingAttribute> AreaTimingAttributes;
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActiveActionInfo::JsonMembers(),
                              std::tuple{Member("Type", &CreateMultiAreaTimingActionInfo::Type),
                                         Member("AreaTimingAttributes", &CreateMultiAreaTimingActionInfo::AreaTimingAttributes),
                                         Member("AreaTemplate", &CreateMultiAreaTimingActionInfo::AreaTemplate)});
    }
};

// Fires projectiles by the procedure.
class CreateProjectileActionInfo : public TimingActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    ActionProperty::ProjectileProcedure ProjectileProcedure;
    std::shared_ptr<ActionProperty::ProjectileTemplate> ProjectileTemplate = std::make_shared<ActionProperty::ProjectileTemplate>();

    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(TimingActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateProjectileActionInfo::Departure),
                                         Member("ProjectileProcedure", &CreateProjectileActionInfo::ProjectileProcedure),
                                         Member("ProjectileTemplate", &CreateProjectileActionInfo::ProjectileTemplate)});
    }
};

// Creates the generators GeneratorIds, placed by the generator events.
class CreateGeneratorActionInfo : public TimingActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    std::vector<ActionProperty::GenerateEvent> GeneratorEvents;
    std::vector<std::string> GeneratorIds;

    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(TimingActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateGeneratorActionInfo::Departure),
                                         Member("GeneratorEvents", &CreateGeneratorActionInfo::GeneratorEvents),
                                         Member("GeneratorIds", &CreateGeneratorActionInfo::GeneratorIds)});
    }
};

// Creates areas by the procedures.
class CreateAreaActionInfo : public TimingActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    std::vector<ActionProperty::AreaAttribute> AreaProcedures;

    // The area's base and hit effects only: its end effect is not listed.
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(TimingActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateAreaActionInfo::Departure),
                                         Member("AreaTemplate", &CreateAreaActionInfo::AreaTemplate),
                                         Member("AreaProcedures", &CreateAreaActionInfo::AreaProcedures)});
    }
};

// Attaches the buffs to every character, to the owner's target or to the owner.
class BuffActionInfo : public TimingActionInfo {
public:
    ::BuffActionAttribute BuffActionAttribute = BuffActionAttribute::Self;
    std::vector<std::string> BuffIds;

    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(TimingActionInfo::JsonMembers(),
                              std::tuple{Member("BuffActionAttribute", &BuffActionInfo::BuffActionAttribute),
                                         Member("BuffIds", &BuffActionInfo::BuffIds)});
    }
};

// Switches the owner's events EventIds on and InactiveEventIds off for EventActiveTime seconds.
class ActiveEventActionInfo : public TimingActionInfo {
public:
    float EventActiveTime = 5;
    std::vector<std::string> EventIds;
    std::vector<std::string> InactiveEventIds;

    // The effects of the events switched on; events that lead back to one on the walk are not followed
    // again.
    std::vector<std::string> EffectList() const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(TimingActionInfo::JsonMembers(),
                              std::tuple{Member("EventActiveTime", &ActiveEventActionInfo::EventActiveTime),
                                         Member("EventIds", &ActiveEventActionInfo::EventIds),
                                         Member("InactiveEventIds", &ActiveEventActionInfo::InactiveEventIds)});
    }
};
