#include "data/battle_records/actors/character_data.h"

#include <array>

#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/common/record_lookup.h"

std::string CharacterData::RankEvent::Name(const std::string& characterId, int32_t idx) {
    return "Data_RankEvent_CH" + characterId + "_" + std::to_string(idx) + "_Name";
}

std::string CharacterData::RankEvent::Desc(const std::string& characterId, int32_t idx) {
    return "Data_RankEvent_CH" + characterId + "_" + std::to_string(idx) + "_Desc";
}

std::string CharacterData::CharacteristicName(size_t idx) const { return "Data_Characteristics_" + Characteristics.at(idx) + "_Name"; }

std::string CharacterData::CharacteristicDesc(size_t idx) const { return "Data_Characteristics_" + Characteristics.at(idx) + "_Desc"; }

float CharacterData::GetStat(StatusType statusType, int32_t level, int32_t rank) const {
    const auto l = static_cast<float>(level);
    const auto r = static_cast<float>(rank);
    switch (statusType) {
        case StatusType::MaxHp: return (LevelHp * l + static_cast<float>(Hp)) * (RankHp * r + 1);
        case StatusType::AttackDamage: return (Damage + LevelDamage * l) * (RankDamage * r + 1);
        case StatusType::AttackSpeed: return (AttackSpeed + LevelAttackSpeed * l) * (RankAttackSpeed * r + 1);
        case StatusType::MoveSpeed: return MoveInfo.MoveSpeed * (RankMoveSpeed * r + 1);
        case StatusType::CriticalProbability: return Critical + LevelCritical * l + RankCritical * r;
        case StatusType::CriticalDamageRate: return CriticalDamage;
        // The base armor is added after the rank factor, not multiplied by it.
        case StatusType::Armor: return LevelArmor * l * (RankArmor * r + 1) + static_cast<float>(Armor);
        default: return 0;
    }
}

SkillType CharacterData::GetSkillTypeForRank(int32_t rank) {
    using enum ::SkillType;
    static constexpr std::array<::SkillType, 17> kByRankStep{Skill,   UltSkill, Skill,   Passive, UltSkill, Skill,
                                                             Passive, UltSkill, Skill,   Passive, UltSkill, Skill,
                                                             Passive, UltSkill, Skill,   Passive, UltSkill};
    const int32_t index = rank + 1;
    if (index < 0 || index >= static_cast<int32_t>(kByRankStep.size())) return Passive;
    return kByRankStep[static_cast<size_t>(index)];
}

int32_t CharacterData::GetRankIdxForSkillType(int32_t rank, int32_t skillTypeIdx) {
    switch (skillTypeIdx) {
        case 1: return (rank + 2) / 3;
        case 0: return (rank + 1) / 3;
        default: return rank / 3;
    }
}

const ActionContainerData* CharacterData::GetActionContainerData(int32_t rank, ActionType actionType) const {
    std::string id;
    if (actionType == ActionType::Skill_2) {
        if (RankUltSkills.empty()) return nullptr;
        id = RankUltSkills.at(static_cast<size_t>(rank / 3)).Rank_ActionId;
    } else if (actionType == ActionType::Skill_1) {
        id = RankSkills.at(static_cast<size_t>((rank + 2) / 3)).Rank_ActionId;
    }
    return BattleRecords::ActionContainer(id);
}

const CharacterData::RankEvent* CharacterData::GetRankEvent(int32_t rank) const {
    const int32_t index = (rank + 1) / 3;
    if (index < 0 || static_cast<size_t>(index) >= RankEvents.size()) return nullptr;
    return &RankEvents[static_cast<size_t>(index)];
}
