#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/events/event_info.h"
#include "data/json/json_member.h"
#include "data/json/poly_family.h"
#include "data/static_data/status_delta.h"
#include "foundation/event_disp/params/action_type.h"

// The effect of an option card: what picking the card does to every character of the party. The
// battle's option system applies it by kind.
class IOption {
public:
    // The card id.
    std::string Id;

    virtual ~IOption() = default;
    // Whether the card may be drawn again after being taken.
    virtual bool CanDuplicate() const = 0;

    static constexpr auto JsonMembers() { return std::tuple{Member("Id", &IOption::Id)}; }

protected:
    IOption() = default;
    IOption(const IOption&) = default;
    IOption& operator=(const IOption&) = default;
};

template <>
struct PolyFamily<IOption> {
    static const PolyFamilyTable<IOption>& Table();
};

// The character gains the event.
class AddEventOption : public IOption {
public:
    std::shared_ptr<::EventInfo> EventInfo;

    bool CanDuplicate() const override { return false; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IOption::JsonMembers(), std::tuple{Member("EventInfo", &AddEventOption::EventInfo)});
    }
};

// A permanent stat modifier.
class StatusOption : public IOption {
public:
    ::StatusDelta StatusDelta;

    bool CanDuplicate() const override { return true; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IOption::JsonMembers(), std::tuple{Member("StatusDelta", &StatusOption::StatusDelta)});
    }
};

// The character's areas grow by the rate ("Sclae" is the name the data carries).
class AreaSclaeOption : public IOption {
public:
    float ScaleMultiplierRate = 0;

    bool CanDuplicate() const override { return true; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IOption::JsonMembers(), std::tuple{Member("ScaleMultiplierRate", &AreaSclaeOption::ScaleMultiplierRate)});
    }
};

// The character's projectile scale grows by the rate; the battle records the pick only.
class ProjectileSclaeOption : public IOption {
public:
    float ScaleMultiplierRate = 0;

    bool CanDuplicate() const override { return true; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IOption::JsonMembers(),
                              std::tuple{Member("ScaleMultiplierRate", &ProjectileSclaeOption::ScaleMultiplierRate)});
    }
};

// Shortens the cool time of a skill slot by a fraction of its base cool time.
class SkillCoolTimeOption : public IOption {
public:
    ::ActionType ActionType = ActionType::Attack;
    float Value = 0;

    bool CanDuplicate() const override { return true; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IOption::JsonMembers(), std::tuple{Member("ActionType", &SkillCoolTimeOption::ActionType),
                                                                 Member("Value", &SkillCoolTimeOption::Value)});
    }
};
