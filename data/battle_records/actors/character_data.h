#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actors/actor_data.h"
#include "data/battle_records/actors/actor_types.h"
#include "data/battle_records/common/engine_json.h"
#include "data/json/json_member.h"
#include "data/json/json_vector2.h"
#include "data/records/record_hooks.h"
#include "data/static_data/status_type.h"
#include "data/vocabulary/item_type.h"
#include "data/vocabulary/row_contracts.h"
#include "foundation/event_disp/params/action_type.h"

class ActionContainerData;

// A playable hero: its base stats and their growth by level and rank, its contact-attack rule, the
// skill containers and event sets it gains as its rank rises, and the keys of its texts.
class CharacterData : public ActorData, public IHasNameDesc, public INonPublic {
public:
    static constexpr int32_t MIN_LEVEL = 1;
    static constexpr int32_t MIN_RANK = 0;
    static constexpr int32_t MAX_RANK = 6;

    // Event sets (passives) gained at a rank step.
    class RankEvent {
    public:
        static constexpr std::string_view kJsonTypeName = "CharacterData+RankEvent";

        std::vector<std::string> EventIds;

        // "Data_RankEvent_CH{character}_{idx}_Name" / "_Desc"
        static std::string Name(const std::string& characterId, int32_t idx);
        static std::string Desc(const std::string& characterId, int32_t idx);

        static constexpr auto JsonMembers() { return std::tuple{Member("EventIds", &RankEvent::EventIds)}; }
    };

    // The skill container of a rank step.
    class RankAction {
    public:
        static constexpr std::string_view kJsonTypeName = "CharacterData+RankAction";

        std::string Rank_ActionId;

        static constexpr auto JsonMembers() { return std::tuple{Member("Rank_ActionId", &RankAction::Rank_ActionId)}; }
    };

    Color32 BackGlowColor;
    int32_t PassiveIconId = 0;
    // Design positions of the lobby party slots; the game does not read them.
    Vector2 LobbySlot1_Pos;
    Vector2 LobbySlot2_Pos;
    Vector2 LobbySlot3_Pos;
    std::vector<std::string> Characteristics;
    // A design value; the game does not read it.
    int32_t HMP = 0;
    bool NonPublic = false;
    ActorMoveType MoveType = ActorMoveType::Normal;
    CharacterTriggerRuleType TriggerRule = CharacterTriggerRuleType::Normal;
    // Hits before the contact pause under CoolTime.
    int32_t CoolTimeFullStack = 0;
    float TriggerCoolTime = 0;
    float Damage = 0;
    float AttackSpeed = 0;
    int32_t Hp = 5;
    float Critical = 0;
    float CriticalDamage = 1;
    int32_t Armor = 1;
    float LevelDamage = 0;
    float LevelAttackSpeed = 0;
    float LevelHp = 0;
    float LevelCritical = 0;
    float LevelArmor = 0;
    float RankDamage = 0;
    float RankAttackSpeed = 0;
    float RankHp = 0;
    float RankArmor = 0;
    float RankCritical = 0;
    float RankMoveSpeed = 0;
    std::vector<RankEvent> RankEvents;
    // Per rank step, the container of action slot Skill_1.
    std::vector<RankAction> RankSkills;
    // Per rank step, the container of action slot Skill_2.
    std::vector<RankAction> RankUltSkills;
    bool SkillShake = false;
    bool UltSkillShake = true;

    ::CreateDataType DataType() const override { return CreateDataType::Character; }
    bool IsNonPublic() const override { return NonPublic; }
    ::ItemType ItemType() const { return ItemType::Character; }

    std::string Name() const { return OwnKey("_Name"); }
    std::string Desc() const { return OwnKey("_Desc"); }
    std::string Characteristic() const { return OwnKey("_Characteristic"); }
    // The caption of the ultimate's cut-in.
    std::string CutSceneName() const { return OwnKey("_CutSceneName"); }
    std::string PassiveName() const { return OwnKey("_PassiveName"); }
    std::string PassiveDesc() const { return OwnKey("_PassiveDesc"); }
    // Throws std::out_of_range for an index outside Characteristics.
    std::string CharacteristicName(size_t idx) const;
    std::string CharacteristicDesc(size_t idx) const;
    std::string SkillPath() const { return "Skill_CharacterData_" + Id.value_or(""); }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }

    // rank × amount + 1
    static float GetRate(float amount, int32_t rank) { return static_cast<float>(rank) * amount + 1; }
    // The base value of a stat at a level and rank; 0 for a stat the record does not give.
    float GetStat(StatusType statusType, int32_t level, int32_t rank) const;
    // Rank -1 to 15 by the table of rank steps; Passive outside it.
    static ::SkillType GetSkillTypeForRank(int32_t rank);
    // The index into the rank list of a skill type (1 skill, 0 passive, any other the ultimate).
    static int32_t GetRankIdxForSkillType(int32_t rank, int32_t skillTypeIdx);
    // The skill container of a rank for Skill_1 or Skill_2; none for other slots, an ultimate list that is
    // empty, or an id without a record. Throws std::out_of_range for a Skill_1 rank beyond RankSkills.
    const ActionContainerData* GetActionContainerData(int32_t rank, ActionType actionType) const;
    // The rank step's event sets; none beyond the list.
    const RankEvent* GetRankEvent(int32_t rank) const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(
            ActorData::JsonMembers(),
            std::tuple{Member("BackGlowColor", &CharacterData::BackGlowColor), Member("PassiveIconId", &CharacterData::PassiveIconId),
                       Member("LobbySlot1_Pos", &CharacterData::LobbySlot1_Pos), Member("LobbySlot2_Pos", &CharacterData::LobbySlot2_Pos),
                       Member("LobbySlot3_Pos", &CharacterData::LobbySlot3_Pos),
                       Member("Characteristics", &CharacterData::Characteristics), Member("HMP", &CharacterData::HMP),
                       Member("NonPublic", &CharacterData::NonPublic), Member("MoveType", &CharacterData::MoveType),
                       Member("TriggerRule", &CharacterData::TriggerRule),
                       Member("CoolTimeFullStack", &CharacterData::CoolTimeFullStack),
                       Member("TriggerCoolTime", &CharacterData::TriggerCoolTime), Member("Damage", &CharacterData::Damage),
                       Member("AttackSpeed", &CharacterData::AttackSpeed), Member("Hp", &CharacterData::Hp),
                       Member("Critical", &CharacterData::Critical), Member("CriticalDamage", &CharacterData::CriticalDamage),
                       Member("Armor", &CharacterData::Armor), Member("LevelDamage", &CharacterData::LevelDamage),
                       Member("LevelAttackSpeed", &CharacterData::LevelAttackSpeed), Member("LevelHp", &CharacterData::LevelHp),
                       Member("LevelCritical", &CharacterData::LevelCritical), Member("LevelArmor", &CharacterData::LevelArmor),
                       Member("RankDamage", &CharacterData::RankDamage),
                       Member("RankAttackSpeed", &CharacterData::RankAttackSpeed), Member("RankHp", &CharacterData::RankHp),
                       Member("RankArmor", &CharacterData::RankArmor), Member("RankCritical", &CharacterData::RankCritical),
                       Member("RankMoveSpeed", &CharacterData::RankMoveSpeed), Member("RankEvents", &CharacterData::RankEvents),
                       Member("RankSkills", &CharacterData::RankSkills), Member("RankUltSkills", &CharacterData::RankUltSkills),
                       Member("SkillShake", &CharacterData::SkillShake), Member("UltSkillShake", &CharacterData::UltSkillShake)});
    }

private:
    std::string OwnKey(const char* suffix) const { return "Data_CharacterData_" + Id.value_or("") + suffix; }
};
