/*
 * Describes, as plain data, what a battle event does once it fires: summon, create areas or
 * generators, lay traps, buff, heal, change cool times or kill. The kinds derive from
 * EventActionInfo and carry out nothing themselves; they hold the settings, copy themselves
 * through Clone, and report their effect ids through EffectList. Kinds with fields of their own
 * append them to the base's JSON table, so that table, the fields and EffectList have to be kept
 * in step. Simple kinds answer EffectList inline, while those that must look up buffs, areas or
 * generators only declare it here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actions/action_types.h"
#include "data/battle_records/events/event_action_info.h"
#include "data/battle_records/events/skill_modify_type.h"
#include "data/battle_records/events/target_hp_ratio_condition.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/template_types.h"
#include "data/json/json_member.h"
#include "foundation/event_disp/params/action_type.h"

// The event action kinds beyond Null and ActiveEvent (event_action_info.h). Lists, templates and the
// condition are shared objects: a clone refers to the same ones as its source.

using EventIdList = std::shared_ptr<std::vector<std::string>>;

// Who the character-choosing actions pick from the battle's characters.
QARVO_ENUM(CharacterTargetType, int32_t, AllCharacter = 0, TeamCharacter = 1, Random = 2, Owner = 3)

// Summons the monster ActorId Count times, one every Interval seconds, at the owner or at random tiles.
class SummonActorEventActionInfo : public EventActionInfo {
public:
    // The one effect this action reports, even when it is an empty string.
    std::string EffectId;
    std::string ActorId;
    int32_t Count = 1;
    float Interval = 0;
    bool RandomPos = false;

    using EventActionInfo::EffectList;
    // Effects of the monster ActorId are not followed. Declaring this overload hides the base's
    // EffectList without arguments; the using line above brings it back, so it can still be called
    // on the concrete type.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {EffectId}; }
    // Copies through the implicit copy constructor, so a new field is cloned without a change
    // here. The type named must be the class itself: a derived class that kept this version would
    // be cut down to its base part.
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<SummonActorEventActionInfo>(*this); }

    // The base's entries come first, then the kind's own: 3 + 5 = 8 here. This static function
    // hides the base's, so without the tuple_cat call EventActionId, Probability and CoolTime
    // would drop out of the table.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("EffectId", &SummonActorEventActionInfo::EffectId),
                                         Member("ActorId", &SummonActorEventActionInfo::ActorId),
                                         Member("Count", &SummonActorEventActionInfo::Count),
                                         Member("Interval", &SummonActorEventActionInfo::Interval),
                                         Member("RandomPos", &SummonActorEventActionInfo::RandomPos)});
    }
};

// Buffs the owner and creates an area for each placement of AreaProcedures.
class CreateAreaEventActionInfo : public EventActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    // The initializer runs for a newly built object but not for a copy. Two fresh actions
    // therefore have separate lists, while a clone points to its source's list and sees changes
    // made through it.
    std::shared_ptr<std::vector<ActionProperty::AreaAttribute>> AreaProcedures = std::make_shared<std::vector<ActionProperty::AreaAttribute>>();
    // Starts as a default template rather than null, so a non-null pointer does not show that the
    // data gave one. Code that receives it may still meet null, which EffectList takes as no area.
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    std::string EffectId;
    // The effects of these buffs are reported after the template's area effects and EffectId.
    EventIdList StartingBuffIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    // Reports every source without regard to AreaProcedures. For example, with a null
    // AreaTemplate, EffectId "a" and a null StartingBuffIds the result is just {"a"}.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CreateAreaEventActionInfo>(*this); }

    // Each entry ties a JSON name to a member pointer. The name is a separate string, so renaming
    // the C++ field does not rename it in the data, and a field left out here is not part of the
    // table.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateAreaEventActionInfo::Departure),
                                         Member("AreaProcedures", &CreateAreaEventActionInfo::AreaProcedures),
                                         Member("AreaTemplate", &CreateAreaEventActionInfo::AreaTemplate),
                                         Member("EffectId", &CreateAreaEventActionInfo::EffectId),
                                         Member("StartingBuffIds", &CreateAreaEventActionInfo::StartingBuffIds)});
    }
};

// Creates an area at every member of a group (all characters, monsters, bosses, or the owner's traps).
class CreateMultiAreaEventActionInfo : public EventActionInfo {
public:
    // Chooses the group; it has no influence on EffectList, which gives the same answer for every
    // Type.
    MultiAreaActionType Type = MultiAreaActionType::Undefined;
    // One template stands for all the areas, so its effects are listed once however many members
    // the group has.
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    std::string EffectId;
    EventIdList StartingBuffIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    // The order is the template's area effects, then EffectId, then the effects of
    // StartingBuffIds.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CreateMultiAreaEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("Type", &CreateMultiAreaEventActionInfo::Type),
                                         Member("AreaTemplate", &CreateMultiAreaEventActionInfo::AreaTemplate),
                                         Member("EffectId", &CreateMultiAreaEventActionInfo::EffectId),
                                         Member("StartingBuffIds", &CreateMultiAreaEventActionInfo::StartingBuffIds)});
    }
};

// Creates its areas AreaDelayTime seconds later and buffs the owner.
class CreateAreaAndSelfBuffEventActionInfo : public EventActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    // EffectList does not read the placements, so an empty list here does not remove the area's
    // effects from the result.
    std::shared_ptr<std::vector<ActionProperty::AreaAttribute>> AreaProcedures = std::make_shared<std::vector<ActionProperty::AreaAttribute>>();
    std::shared_ptr<ActionProperty::AreaTemplate> AreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();
    // Seconds. The delay does not affect EffectList, which reports the area's effects whatever the
    // value.
    float AreaDelayTime = 0;
    std::string EffectId;
    // The JSON name is "BuffIds" here, whereas the other two area kinds call their list
    // "StartingBuffIds"; data cannot be moved between them unchanged.
    EventIdList BuffIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    // The self buffs are not listed.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    // Number, string and enum fields become independent in the copy, but the three shared pointers
    // still lead to the source's objects. To vary a clone's list or template alone, give it a new
    // object instead of editing the one it points to.
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CreateAreaAndSelfBuffEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateAreaAndSelfBuffEventActionInfo::Departure),
                                         Member("AreaProcedures", &CreateAreaAndSelfBuffEventActionInfo::AreaProcedures),
                                         Member("AreaTemplate", &CreateAreaAndSelfBuffEventActionInfo::AreaTemplate),
                                         Member("AreaDelayTime", &CreateAreaAndSelfBuffEventActionInfo::AreaDelayTime),
                                         Member("EffectId", &CreateAreaAndSelfBuffEventActionInfo::EffectId),
                                         Member("BuffIds", &CreateAreaAndSelfBuffEventActionInfo::BuffIds)});
    }
};

// Creates the generator GeneratorId at one placement, or at each offset with UseAllOffset.
class CreateGeneratorEventActionInfo : public EventActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    // Changes where generators are placed, not which effects are listed: the effects of
    // GeneratorId appear once either way.
    bool UseAllOffset = false;
    // A fresh object gets its own default attribute, so the pointer starts non-null. EffectList
    // does not look at it.
    std::shared_ptr<ActionProperty::GeneratorAttribute> Attribute = std::make_shared<ActionProperty::GeneratorAttribute>();
    std::string GeneratorId;

    using EventActionInfo::EffectList;
    // The action has no effect id of its own. Everything comes from the generator record, so an id
    // with no such record gives an empty list.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CreateGeneratorEventActionInfo>(*this); }

    // The four own entries follow the base's three, making seven. The shared Attribute is listed
    // as one entry, not as its separate fields.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateGeneratorEventActionInfo::Departure),
                                         Member("UseAllOffset", &CreateGeneratorEventActionInfo::UseAllOffset),
                                         Member("Attribute", &CreateGeneratorEventActionInfo::Attribute),
                                         Member("GeneratorId", &CreateGeneratorEventActionInfo::GeneratorId)});
    }
};

// As the single generator kind, one generator of each id at every placement.
class CreateGeneratorsEventActionInfo : public EventActionInfo {
public:
    DepartureType Departure = DepartureType::Undefined;
    bool UseAllOffset = false;
    // Shared by all the ids in GeneratorIds; there is no attribute for each id.
    std::shared_ptr<ActionProperty::GeneratorAttribute> Attribute = std::make_shared<ActionProperty::GeneratorAttribute>();
    // None until the data supplies one.
    EventIdList GeneratorIds;

    using EventActionInfo::EffectList;
    // A null list gives an empty result. Otherwise the effects are joined in id order and repeats
    // stay: if the first generator reports a and b and the second reports b, the result is a, b,
    // b.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    // A null GeneratorIds stays null in the copy; a non-null one is shared.
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CreateGeneratorsEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("Departure", &CreateGeneratorsEventActionInfo::Departure),
                                         Member("UseAllOffset", &CreateGeneratorsEventActionInfo::UseAllOffset),
                                         Member("Attribute", &CreateGeneratorsEventActionInfo::Attribute),
                                         Member("GeneratorIds", &CreateGeneratorsEventActionInfo::GeneratorIds)});
    }
};

// Heals the owner by HealPerMaxHp of its maximum hit points.
class HealMySelfEventActionInfo : public EventActionInfo {
public:
    // A fresh object holds 0, so the share to heal has to be set from outside.
    float HealPerMaxHp = 0;

    using EventActionInfo::EffectList;
    // This kind has no effect field and names no other record, so there is nothing to report.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {}; }
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<HealMySelfEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(), std::tuple{Member("HealPerMaxHp", &HealMySelfEventActionInfo::HealPerMaxHp)});
    }
};

// Lays a trap at the owner that lives LifeTime seconds and leaves DestroyAreaTemplate's area.
class CreateTrapEventActionInfo : public EventActionInfo {
public:
    // Seconds; a fresh object holds 20.
    float LifeTime = 20;
    std::string TrapEffectId;
    // Plays no part in EffectList, which reports ids without any scale.
    float EffectScale = 1;
    // Non-null even in a fresh object, so its presence alone does not mean that an area is wanted.
    // EffectList also asks IsSet before it follows the area.
    std::shared_ptr<ActionProperty::AreaTemplate> DestroyAreaTemplate = std::make_shared<ActionProperty::AreaTemplate>();

    using EventActionInfo::EffectList;
    // TrapEffectId is always first, even if empty. The effects of the destroy area follow only if
    // the template is non-null and set, so an unset template leaves a list of one.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CreateTrapEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("LifeTime", &CreateTrapEventActionInfo::LifeTime),
                                         Member("TrapEffectId", &CreateTrapEventActionInfo::TrapEffectId),
                                         Member("EffectScale", &CreateTrapEventActionInfo::EffectScale),
                                         Member("DestroyAreaTemplate", &CreateTrapEventActionInfo::DestroyAreaTemplate)});
    }
};

// Moves the skill charge of the chosen characters' slot ActionType by Value, as SkillModifyType says.
class PassedCoolTimeControlEventActionInfo : public EventActionInfo {
public:
    ::ActionType ActionType = ::ActionType::Skill_1;
    ::SkillModifyType SkillModifyType = ::SkillModifyType::Percent;
    // Its meaning depends on SkillModifyType, so the two must be changed together. The enum fields
    // around it share their names with their types; the leading :: is what still reaches the type,
    // since inside the class the bare name means the member.
    float Value = 0;
    ::CharacterTargetType CharacterTargetType = ::CharacterTargetType::Owner;
    // A fresh object holds 0, whereas the kind that buffs chosen characters starts at 1, so the
    // default cannot be assumed equal across the kinds that choose characters.
    int32_t RandomCount = 0;
    std::string EffectId;

    using EventActionInfo::EffectList;
    // One entry regardless of how many characters are chosen.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {EffectId}; }
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<PassedCoolTimeControlEventActionInfo>(*this); }

    // The enum fields appear under their own names, which equal their type names. &Class::Name
    // picks the member here, so no leading :: is needed on the field.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("ActionType", &PassedCoolTimeControlEventActionInfo::ActionType),
                                         Member("SkillModifyType", &PassedCoolTimeControlEventActionInfo::SkillModifyType),
                                         Member("Value", &PassedCoolTimeControlEventActionInfo::Value),
                                         Member("CharacterTargetType", &PassedCoolTimeControlEventActionInfo::CharacterTargetType),
                                         Member("RandomCount", &PassedCoolTimeControlEventActionInfo::RandomCount),
                                         Member("EffectId", &PassedCoolTimeControlEventActionInfo::EffectId)});
    }
};

// Shortens the owner's cool time of slot ActionType by Value of its base cool time.
class CoolTimeControlEventActionInfo : public EventActionInfo {
public:
    ::ActionType ActionType = ::ActionType::Skill_1;
    // A share of the base cool time, with no mode field beside it as in the kind above.
    float Value = 0;
    std::string EffectId;

    using EventActionInfo::EffectList;
    // Only the action's own effect; the skill in the chosen slot is not followed.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {EffectId}; }
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<CoolTimeControlEventActionInfo>(*this); }

    // There is no CharacterTargetType or RandomCount entry because this kind acts on the owner
    // alone.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("ActionType", &CoolTimeControlEventActionInfo::ActionType),
                                         Member("Value", &CoolTimeControlEventActionInfo::Value),
                                         Member("EffectId", &CoolTimeControlEventActionInfo::EffectId)});
    }
};

// Buffs the other party of the moment (the attacked, the killer, ...) while InvokeCondition holds for it.
class AttachBuffToTargetEventActionInfo : public EventActionInfo {
public:
    // Starts as a default condition object, not null, and is shared with clones: changing it
    // through one action changes it for the others that point to it.
    std::shared_ptr<TargetHpRatioEventActionConditionInfo> InvokeCondition = std::make_shared<TargetHpRatioEventActionConditionInfo>();
    EventIdList BuffIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    // Reports the effects of all buffs in BuffIds without testing InvokeCondition, so the list
    // covers what may happen and not what a given target would get.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    // The caller owns the result. A unique_ptr converts to shared_ptr, the form in which EventInfo
    // holds its action.
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<AttachBuffToTargetEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("InvokeCondition", &AttachBuffToTargetEventActionInfo::InvokeCondition),
                                         Member("BuffIds", &AttachBuffToTargetEventActionInfo::BuffIds)});
    }
};

// Carries a single buff id instead of a list. EffectList therefore has no null case and hands
// BuffId straight to the buff lookup, even when it is empty.
class AttachBuffToSelfEventActionInfo : public EventActionInfo {
public:
    std::string BuffId;

    using EventActionInfo::EffectList;
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<AttachBuffToSelfEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(), std::tuple{Member("BuffId", &AttachBuffToSelfEventActionInfo::BuffId)});
    }
};

// The list form of the kind above, read from "BuffIds" rather than "BuffId". Its list may be empty
// or null, and in both cases EffectList returns nothing.
class AttachBuffsToSelfEventActionInfo : public EventActionInfo {
public:
    EventIdList BuffIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<AttachBuffsToSelfEventActionInfo>(*this); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(), std::tuple{Member("BuffIds", &AttachBuffsToSelfEventActionInfo::BuffIds)});
    }
};

// Buffs the characters that CharacterTargetType chooses.
class AttachBuffsToCharacterEventActionInfo : public EventActionInfo {
public:
    ::CharacterTargetType CharacterTargetType = ::CharacterTargetType::AllCharacter;
    // Starts at 1, unlike the cool time kinds, where a fresh object holds 0.
    int32_t RandomCount = 1;
    EventIdList BuffIds = std::make_shared<std::vector<std::string>>();

    using EventActionInfo::EffectList;
    // Follows BuffIds once, in order, however many characters are chosen. This kind has no effect
    // id of its own.
    std::vector<std::string> EffectList(VisitedEventIds&) const override;
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<AttachBuffsToCharacterEventActionInfo>(*this); }

    // Both the choice of characters and the buffs are in the table, giving six entries with the
    // base's three.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("CharacterTargetType", &AttachBuffsToCharacterEventActionInfo::CharacterTargetType),
                                         Member("RandomCount", &AttachBuffsToCharacterEventActionInfo::RandomCount),
                                         Member("BuffIds", &AttachBuffsToCharacterEventActionInfo::BuffIds)});
    }
};

// Kills its owner.
class DeadEntityEventActionInfo : public EventActionInfo {
public:
    using EventActionInfo::EffectList;
    // Returns an empty list: the owner's death effects are not reported by this action.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {}; }
    // With no fields here, the copy carries just the base's settings. The inherited JsonMembers
    // serves this type as it is; a field added later needs its own table that begins with the
    // base's.
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<DeadEntityEventActionInfo>(*this); }
};

// Starts its monster owner's suicide attack.
class SuicideEntityEventActionInfo : public EventActionInfo {
public:
    using EventActionInfo::EffectList;
    // The suicide effects belong to the actor's own data and are not followed from here.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {}; }
    // Must build this type and not the similar kind above: the two hold the same fields, so the
    // concrete type is the only thing that tells them apart.
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<SuicideEntityEventActionInfo>(*this); }
};

// Pauses the skill charge of the chosen characters for StopTime seconds.
class StopCoolTimeEventActionInfo : public EventActionInfo {
public:
    // Length of the pause. It is separate from the inherited CoolTime, which spaces out the
    // action's own invocations.
    float StopTime = 0;
    ::CharacterTargetType CharacterTargetType = ::CharacterTargetType::Owner;
    int32_t RandomCount = 0;
    // Reported as it stands by EffectList, so an empty id gives a list with one empty string, not
    // an empty list.
    std::string EffectId;

    using EventActionInfo::EffectList;
    // StopTime and the choice of characters make no difference to the result.
    std::vector<std::string> EffectList(VisitedEventIds&) const override { return {EffectId}; }
    std::unique_ptr<EventActionInfo> Clone() const override { return std::make_unique<StopCoolTimeEventActionInfo>(*this); }

    // The inherited "CoolTime" and this kind's "StopTime" stand side by side in the joined table,
    // so own names must differ from the base's three.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(EventActionInfo::JsonMembers(),
                              std::tuple{Member("StopTime", &StopCoolTimeEventActionInfo::StopTime),
                                         Member("CharacterTargetType", &StopCoolTimeEventActionInfo::CharacterTargetType),
                                         Member("RandomCount", &StopCoolTimeEventActionInfo::RandomCount),
                                         Member("EffectId", &StopCoolTimeEventActionInfo::EffectId)});
    }
};
