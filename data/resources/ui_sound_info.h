#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/asset/game_context_type.h"
#include "data/collections/insertion_ordered_map.h"
#include "data/json/json_member.h"

// The sound effect id of each interface moment (a click, a gold gain, a level-up, a result star ...),
// one data asset loaded from the packed resources ("UISoundInfo"). Each field belongs to the scene
// context in which its sound plays, so that a context can preload its own sounds from SoundList.
class UISoundInfo {
public:
    std::string PurchaseSound, ButtonClick, CharacterEquip, CharacterUnEquip, CharacterLevelUp, CharacterUnlock,
        CharacterUnlockClose, CharacterRankUp, GoldGain, JewelGain, MaterialGain, SoulGain, KeyGain, PartsGain, RuneGain,
        AccountLevelUpPopup, RewardPopup, EquipmentEquip, EquipmentUnEquip, EquipmentLevelUp, EquipmentRankUp, RuneCarving,
        ShopBoxOpen, ShopBoxOpen_Common, ShopBoxOpen_Epic, ShopBoxOpen_Unique;
    std::string Kill_10, SuperKill, WaveClear, BossWarning, BossBGM, GameResultVictory, GameResultFail, GameResultStar1,
        GameResultStar2, GameResultStar3, GameResultScore, GameResultCharacter, GameResultReward;

    // From a context's name ("Lobby", "GamePlay") to its sound ids, in field order; built by
    // MakeUISoundList, empty until then.
    InsertionOrderedMap<std::string, std::vector<std::string>> SoundList;

    // Appends every non-empty sound id to the list of its field's context. The store calls it once,
    // right after loading the asset; a second call would append the ids again.
    void MakeUISoundList();

    static constexpr auto JsonMembers();
};

namespace ui_sound_detail {

struct SoundField {
    std::string_view Name;
    std::string UISoundInfo::*Field;
    GameContextType Context;
};

inline constexpr std::array<SoundField, 39> kSoundFields{{
    {"PurchaseSound", &UISoundInfo::PurchaseSound, GameContextType::Lobby},
    {"ButtonClick", &UISoundInfo::ButtonClick, GameContextType::Lobby},
    {"CharacterEquip", &UISoundInfo::CharacterEquip, GameContextType::Lobby},
    {"CharacterUnEquip", &UISoundInfo::CharacterUnEquip, GameContextType::Lobby},
    {"CharacterLevelUp", &UISoundInfo::CharacterLevelUp, GameContextType::Lobby},
    {"CharacterUnlock", &UISoundInfo::CharacterUnlock, GameContextType::Lobby},
    {"CharacterUnlockClose", &UISoundInfo::CharacterUnlockClose, GameContextType::Lobby},
    {"CharacterRankUp", &UISoundInfo::CharacterRankUp, GameContextType::Lobby},
    {"GoldGain", &UISoundInfo::GoldGain, GameContextType::Lobby},
    {"JewelGain", &UISoundInfo::JewelGain, GameContextType::Lobby},
    {"MaterialGain", &UISoundInfo::MaterialGain, GameContextType::Lobby},
    {"SoulGain", &UISoundInfo::SoulGain, GameContextType::Lobby},
    {"KeyGain", &UISoundInfo::KeyGain, GameContextType::Lobby},
    {"PartsGain", &UISoundInfo::PartsGain, GameContextType::Lobby},
    {"RuneGain", &UISoundInfo::RuneGain, GameContextType::Lobby},
    {"AccountLevelUpPopup", &UISoundInfo::AccountLevelUpPopup, GameContextType::Lobby},
    {"RewardPopup", &UISoundInfo::RewardPopup, GameContextType::Lobby},
    {"EquipmentEquip", &UISoundInfo::EquipmentEquip, GameContextType::Lobby},
    {"EquipmentUnEquip", &UISoundInfo::EquipmentUnEquip, GameContextType::Lobby},
    {"EquipmentLevelUp", &UISoundInfo::EquipmentLevelUp, GameContextType::Lobby},
    {"EquipmentRankUp", &UISoundInfo::EquipmentRankUp, GameContextType::Lobby},
    {"RuneCarving", &UISoundInfo::RuneCarving, GameContextType::Lobby},
    {"ShopBoxOpen", &UISoundInfo::ShopBoxOpen, GameContextType::Lobby},
    {"ShopBoxOpen_Common", &UISoundInfo::ShopBoxOpen_Common, GameContextType::Lobby},
    {"ShopBoxOpen_Epic", &UISoundInfo::ShopBoxOpen_Epic, GameContextType::Lobby},
    {"ShopBoxOpen_Unique", &UISoundInfo::ShopBoxOpen_Unique, GameContextType::Lobby},
    {"Kill_10", &UISoundInfo::Kill_10, GameContextType::GamePlay},
    {"SuperKill", &UISoundInfo::SuperKill, GameContextType::GamePlay},
    {"WaveClear", &UISoundInfo::WaveClear, GameContextType::GamePlay},
    {"BossWarning", &UISoundInfo::BossWarning, GameContextType::GamePlay},
    {"BossBGM", &UISoundInfo::BossBGM, GameContextType::GamePlay},
    {"GameResultVictory", &UISoundInfo::GameResultVictory, GameContextType::GamePlay},
    {"GameResultFail", &UISoundInfo::GameResultFail, GameContextType::GamePlay},
    {"GameResultStar1", &UISoundInfo::GameResultStar1, GameContextType::GamePlay},
    {"GameResultStar2", &UISoundInfo::GameResultStar2, GameContextType::GamePlay},
    {"GameResultStar3", &UISoundInfo::GameResultStar3, GameContextType::GamePlay},
    {"GameResultScore", &UISoundInfo::GameResultScore, GameContextType::GamePlay},
    {"GameResultCharacter", &UISoundInfo::GameResultCharacter, GameContextType::GamePlay},
    {"GameResultReward", &UISoundInfo::GameResultReward, GameContextType::GamePlay},
}};

template <size_t... I>
constexpr auto SoundMembers(std::index_sequence<I...>) {
    return std::tuple{Member(kSoundFields[I].Name, kSoundFields[I].Field)...};
}

}  // namespace ui_sound_detail

constexpr auto UISoundInfo::JsonMembers() {
    return ui_sound_detail::SoundMembers(std::make_index_sequence<ui_sound_detail::kSoundFields.size()>());
}
