#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/static_data/map_group_type.h"
#include "data/vocabulary/item_type.h"
#include "player/db/ranking_type.h"

namespace QARVO::Server {

// The progress-counter keys, each equal to its name, and the builders of the keys derived from
// them ("{base}_{value}", an enumeration value written by its member name).
class ProgressKey {
public:
#define QARVO_PROGRESS_KEY(name) static constexpr std::string_view name = #name
    QARVO_PROGRESS_KEY(LogIn);
    QARVO_PROGRESS_KEY(Use_Gold);
    QARVO_PROGRESS_KEY(Use_Jewel);
    QARVO_PROGRESS_KEY(Use_Stamina);
    QARVO_PROGRESS_KEY(Use_Material);
    QARVO_PROGRESS_KEY(LevelUp_Account);
    QARVO_PROGRESS_KEY(Gain_Equip);
    QARVO_PROGRESS_KEY(Equip_NewEquipmentIds);
    QARVO_PROGRESS_KEY(Equip_NewRuneIds);
    QARVO_PROGRESS_KEY(LevelUp_Equip);
    QARVO_PROGRESS_KEY(RankUp_Equip);
    QARVO_PROGRESS_KEY(Carving_Rune);
    QARVO_PROGRESS_KEY(Amplifying_Equip);
    QARVO_PROGRESS_KEY(Gain_Char);
    QARVO_PROGRESS_KEY(Equip_NewChar);
    QARVO_PROGRESS_KEY(LevelUp_Char);
    QARVO_PROGRESS_KEY(RankUp_Char);
    QARVO_PROGRESS_KEY(Gain_Rank1_Char);
    QARVO_PROGRESS_KEY(Gain_Rank2_Char);
    QARVO_PROGRESS_KEY(Gain_Rank3_Char);
    QARVO_PROGRESS_KEY(Gain_Rank4_Char);
    QARVO_PROGRESS_KEY(Gain_Rank5_Char);
    QARVO_PROGRESS_KEY(Gain_Rank6_Char);
    QARVO_PROGRESS_KEY(Damage_Char);
    QARVO_PROGRESS_KEY(Complete_Char_Ach);
    QARVO_PROGRESS_KEY(Gain_Char_Skin);
    QARVO_PROGRESS_KEY(Add_Friend);
    QARVO_PROGRESS_KEY(Complete_Quest);
    QARVO_PROGRESS_KEY(Reward_Patrol);
    QARVO_PROGRESS_KEY(MapGroup_Clear_New);
    QARVO_PROGRESS_KEY(MapGroup_Clear);
    QARVO_PROGRESS_KEY(Open_Box);
    QARVO_PROGRESS_KEY(Open_Parts_Box);
    QARVO_PROGRESS_KEY(Open_Rune_Box);
    QARVO_PROGRESS_KEY(Open_Character_Box);
    QARVO_PROGRESS_KEY(Buy_ShopItem);
    QARVO_PROGRESS_KEY(Buy_CashItem);
    QARVO_PROGRESS_KEY(Show_ADs);
    QARVO_PROGRESS_KEY(VIP_Point);
    QARVO_PROGRESS_KEY(Kill_Monster);
    QARVO_PROGRESS_KEY(Kill_Boss);
    QARVO_PROGRESS_KEY(Rank_Score);
    QARVO_PROGRESS_KEY(Rank_TotalScore);
    QARVO_PROGRESS_KEY(Fever_Gauge);
    QARVO_PROGRESS_KEY(Skill_Use);
    QARVO_PROGRESS_KEY(UltSkill_Use);
    QARVO_PROGRESS_KEY(Booster_Use);
    QARVO_PROGRESS_KEY(Fever_Use);
#undef QARVO_PROGRESS_KEY

    // "Gain_Equip_" and the item type of the id.
    static std::string GainItemKeys(std::string_view itemId);
    static std::string EquipmentLevelUpKeys(ItemType type);
    static std::string EquipmentAmplifyingKeys(ItemType type);
    static std::string EquipmentRankUpKeys(ItemType type);
    static std::string GetMapClearNewKeys(MapGroupType group);
    static std::string GetMapClearKeys(MapGroupType group);
    static std::string GetBestRankScoreKeys(RankingType type);
    static std::string GetTotalRankScoreKeys(RankingType type);
    // "Use_Material" and "Use_Material_" with the row's id, for an id of the material or the box
    // table; none for any other id.
    static std::optional<std::vector<std::string>> GetUseMaterialKeys(std::string_view id);
    // "LevelUp_Char" and "LevelUp_Char_" with the character id.
    static std::vector<std::string> CharacterLevelUpKeys(std::string_view characterId);
};

}  // namespace QARVO::Server
