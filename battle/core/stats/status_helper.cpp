/*
 * Builds a character's starting stat table and, in the same pass, sums the weights that its battle
 * power is computed from. The design stats go in first, then the bonuses of worn relics, runes and
 * equipment, the monthly rows and the book options. Every bonus passes through AddBonus, which
 * drops changes without a stat type, while the weights gather in one running float that
 * GetBattlePower finally multiplies in. Nothing is stored here between calls.
 */
#include "battle/core/stats/status_helper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/actors/character_data.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/equipment_stat_tables.h"
#include "data/static_data/grade_opt_info.h"
#include "data/static_data/lobby_tables.h"
#include "data/static_data/monthly_fee_info.h"
#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/growth/equipment_helper.h"
#include "player/my_info/my_info.h"

namespace {

using QARVO::Play::GSystem::StatusSystem;

// Selects whether the component keeps the stat among its integer or its float stats; the base
// itself is computed as a float either way.
enum class StatKind { Float, Int };
// Where a stat's base comes from: the character's design data, the MaxHp stat already in the
// component, or a fixed 1 or 0.
enum class StatBase { Design, DesignMaxHp, One, Zero };

struct DesignStatRow {
    StatusType type;
    StatKind kind;
    StatBase base;
};

// The stats every character starts with, in the order they are added.
constexpr DesignStatRow kDesignStats[] = {
    {StatusType::MaxHp, StatKind::Float, StatBase::Design},
    {StatusType::Hp, StatKind::Float, StatBase::DesignMaxHp},
    {StatusType::AttackDamage, StatKind::Float, StatBase::Design},
    {StatusType::AttackSpeed, StatKind::Float, StatBase::Design},
    {StatusType::MoveSpeed, StatKind::Float, StatBase::Design},
    {StatusType::CriticalProbability, StatKind::Float, StatBase::Design},
    {StatusType::CriticalDamageRate, StatKind::Float, StatBase::Design},
    {StatusType::BossDamageRate, StatKind::Float, StatBase::One},
    {StatusType::Armor, StatKind::Int, StatBase::Design},
    {StatusType::CoolDownRate, StatKind::Float, StatBase::Zero},
    {StatusType::UltCoolDownRate, StatKind::Float, StatBase::Zero},
    {StatusType::ArmorCrash, StatKind::Float, StatBase::One},
    {StatusType::SuperArmorCrash, StatKind::Int, StatBase::One},
    {StatusType::SkillDamage, StatKind::Float, StatBase::One},
    {StatusType::UltSkillDamage, StatKind::Float, StatBase::One},
};

// Rows are added in table order, and that order matters: Hp reads its base from the MaxHp stat, so
// the MaxHp row has to come before it.
void AddDesignStats(StatusComponent& component, int32_t level, uint8_t rank, const CharacterData& info) {
    for (const DesignStatRow& row : kDesignStats) {
        float base = 0;
        switch (row.base) {
            case StatBase::Design: base = info.GetStat(row.type, level, rank); break;
            // Read before any gear is applied, so this base is the design MaxHp without bonuses.
            case StatBase::DesignMaxHp: base = component.GetFloatStatus(StatusType::MaxHp)->Value(); break;
            case StatBase::One: base = 1; break;
            case StatBase::Zero: base = 0; break;
        }
        auto status = StatusSystem::GetIdleStatus(base, row.type);
        if (row.kind == StatKind::Int) {
            component.AddIntStatus(row.type, std::move(status));
        } else {
            component.AddFloatStatus(row.type, std::move(status));
        }
    }
}

// A change without a stat type stands for a bonus the design data could not give; it adds nothing,
// and whoever made it has logged the gap.
void AddBonus(StatusComponent& component, const StatusDelta& delta) {
    if (delta.IsValid()) component.AddStatusDelta(delta);
}

// The stat options among the first lines the grade opens; event options become battle events instead.
void AddGradeOptions(StatusComponent& component, const std::vector<QARVO::StaticData::GradeOptInfo>& options, ::Grade grade) {
    // The smaller count wins: a grade that opens three lines on a piece with two options gives
    // two, so the index never passes the end of the list.
    const size_t open = std::min<size_t>(ItemTypeHelper::OpenSubStat(grade), options.size());
    for (size_t index = 0; index < open; ++index) {
        const QARVO::StaticData::SubStatInfo* subStat = nullptr;
        const ::EventsData* eventData = nullptr;
        options[index].GetGradeOption(subStat, eventData);
        if (subStat != nullptr) AddBonus(component, subStat->Stat);
    }
}

// Folds two cases into one null result: the character has no entry at all, or the entry holds no
// map. Callers then need a single test before they dereference twice.
template <class TGear>
const MyInfo::WornMap<TGear>* WornBy(const MyInfo::WornByCharacter<TGear>& slots, const std::string& characterId) {
    const auto* worn = slots.Find(characterId);
    return worn != nullptr && *worn ? worn : nullptr;
}

// Applies the worn pieces of one kind and returns the sum of their weights, 0 for a character who
// wears none. For each piece the main stat goes in first, then whatever the caller's addOptions
// adds, since relics, equipment and runes keep their options in different places.
template <class TGear, class AddOptions>
float AddWorn(StatusComponent& component, const MyInfo::WornByCharacter<TGear>& slots, const std::string& characterId,
              AddOptions addOptions) {
    float weight = 0;
    const auto* worn = WornBy(slots, characterId);
    if (worn == nullptr) return 0;
    for (const auto& [serial, piece] : **worn) {
        // An empty slot adds neither a bonus nor weight.
        if (!piece) continue;
        AddBonus(component, EquipmentHelper::GetStatusDelta(piece->Info(), piece->Level, piece->Grade(), piece->Amp));
        addOptions(*piece);
        weight += piece->WeightValue();
    }
    return weight;
}

}  // namespace

float StatusHelper::InitStatusComponent(StatusComponent& component, const std::string& characterId, int32_t level, uint8_t rank,
                                        const CharacterData& info) {
    AddDesignStats(component, level, rank, info);
    // Starts at 1 and not 0 because the weight is a factor in the battle power: a character
    // without gear or other bonuses keeps the plain level and rank value.
    float weight = 1;
    weight += AddWorn(component, MyInfo::EquippedRelicSlots(), characterId, [&](const QARVO::Model::DB::Relic& relic) {
        // Without a design row only the options are skipped; AddWorn still counts the piece's
        // weight.
        if (const auto* row = relic.Info()) AddGradeOptions(component, row->OptionInfo, relic.Grade());
    });
    weight += AddWorn(component, MyInfo::EquippedRuneSlots(), characterId, [&](const QARVO::Model::DB::Rune& rune) {
        const auto& subStats = rune.SubStatInfos();
        const size_t open = std::min<size_t>(ItemTypeHelper::OpenSubStat(rune.Grade()), subStats.size());
        for (size_t index = 0; index < open; ++index) {
            // A null line still uses up one of the open places: with two open lines and the first
            // one null, only the second gives a bonus, and a third is not moved up.
            if (subStats[index] != nullptr) AddBonus(component, subStats[index]->Stat);
        }
    });
    weight += AddWorn(component, MyInfo::EquippedEquipmentSlots(), characterId, [&](const QARVO::Model::DB::Equipment& part) {
        if (const auto* row = part.Info()) AddGradeOptions(component, row->OptionInfo, part.Grade());
    });
    // Without the monthly table this step adds neither stats nor weight.
    if (const auto& monthly = QARVO::StaticData::StoreTables().MonthlyFeeInfos) {
        for (const QARVO::StaticData::MonthlyFeeInfo& row : monthly->GetList()) {
            for (const StatusDelta& delta : row.Stats) AddBonus(component, delta);
            weight += row.WeightValue;
        }
    }
    // Each option pairs a stat change with a weight. The weight counts even when AddBonus drops
    // the change for having no stat type.
    for (const auto& [type, option] : MyInfo::BookOptions()) {
        AddBonus(component, option.first);
        weight += option.second;
    }
    return GetBattlePower(level, rank, weight);
}

// Level 10, rank 2 and weight 1.2 give 3 x 1.5 = 4.5, then 4.5 x 200 = 900, then about 1080.
float StatusHelper::GetBattlePower(int32_t level, uint8_t rank, float weightValue) {
    // The level term wraps as 32-bit arithmetic does, instead of overflowing.
    const auto levelTerm = static_cast<int32_t>(static_cast<uint32_t>(level) * 10u + 100u);
    const int32_t rankTerm = static_cast<int32_t>(rank) + 1;
    // The products are taken one at a time in this order because each step rounds to a float;
    // another grouping could change the last digits of the result.
    float power = static_cast<float>(rankTerm) * 1.5f;
    power = power * static_cast<float>(levelTerm);
    power = power * weightValue;
    return power;
}
