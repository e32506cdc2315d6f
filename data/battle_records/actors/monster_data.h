#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actors/actor_data.h"
#include "data/battle_records/actors/actor_types.h"
#include "data/json/json_member.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/row_contracts.h"

// A monster: its stats, kind, grade and event sets. Its move speed is the speed of its path move.
class MonsterData : public ActorData, public IHasNameDesc {
public:
    // Shared by monsters that are variants of one creature: names, icons and lists use it when set.
    std::string CommonId;
    std::string MessageIconId;
    MonsterType Type = MonsterType::Basic;
    ::Grade Grade = Grade::Common;
    ActorMoveType MoveType = ActorMoveType::Pierce;
    // Dealt to a character by its suicide attack, times the wave's damage factor.
    float SuicideDamage = 0;
    float Damage = 0;
    // Model scale, times the wave's scale.
    float Scale = 0;
    float MaxHp = 0;
    // Flat damage ignored per hit.
    int32_t Armor = 0;
    int32_t SuperArmor = 0;
    std::vector<std::string> EventIds;

    ::CreateDataType DataType() const override { return CreateDataType::Monster; }

    // CommonId when it is set, else Id.
    std::string GetId() const { return CommonId.empty() ? Id.value_or("") : CommonId; }
    std::string Name() const { return "Data_MonsterData_" + GetId() + "_Name"; }
    // Always the monster's own id.
    std::string Desc() const { return "Data_MonsterData_" + Id.value_or("") + "_Desc"; }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }
    // MaxHp with digit grouping, no decimals.
    std::string Comma_Hp() const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(ActorData::JsonMembers(),
                              std::tuple{Member("CommonId", &MonsterData::CommonId), Member("MessageIconId", &MonsterData::MessageIconId),
                                         Member("Type", &MonsterData::Type), Member("Grade", &MonsterData::Grade),
                                         Member("MoveType", &MonsterData::MoveType), Member("SuicideDamage", &MonsterData::SuicideDamage),
                                         Member("Damage", &MonsterData::Damage), Member("Scale", &MonsterData::Scale),
                                         Member("MaxHp", &MonsterData::MaxHp), Member("Armor", &MonsterData::Armor),
                                         Member("SuperArmor", &MonsterData::SuperArmor), Member("EventIds", &MonsterData::EventIds)});
    }
};
