/*
 * Builds derived counter keys by joining a base key, an underscore and a value. Enumeration values
 * are spelled by member name, so renaming a member changes the key, and LogAndProgress::Execute
 * matches keys as exact strings. The material and character builders return a general and a
 * specific key together, so one action can raise both counters.
 */
#include "services/internal/progress_key.h"

#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Server {

namespace {

template <class E>
std::string Joined(std::string_view base, E value) {
    return std::string(base) + "_" + platform::EnumToString(value);
}

}  // namespace

std::string ProgressKey::GainItemKeys(std::string_view itemId) { return Joined(Gain_Equip, ItemTypeHelper::GetItemType(itemId)); }
std::string ProgressKey::EquipmentLevelUpKeys(ItemType type) { return Joined(LevelUp_Equip, type); }
std::string ProgressKey::EquipmentAmplifyingKeys(ItemType type) { return Joined(Amplifying_Equip, type); }
std::string ProgressKey::EquipmentRankUpKeys(ItemType type) { return Joined(RankUp_Equip, type); }
std::string ProgressKey::GetMapClearNewKeys(MapGroupType group) { return Joined(MapGroup_Clear_New, group); }
std::string ProgressKey::GetMapClearKeys(MapGroupType group) { return Joined(MapGroup_Clear, group); }
std::string ProgressKey::GetBestRankScoreKeys(RankingType type) { return Joined(Rank_Score, type); }
std::string ProgressKey::GetTotalRankScoreKeys(RankingType type) { return Joined(Rank_TotalScore, type); }

std::optional<std::vector<std::string>> ProgressKey::GetUseMaterialKeys(std::string_view id) {
    const auto& store = StaticInfo::Instance();
    const std::string key(id);
    std::optional<std::string> rowId;
    // The material table is asked first and the box table only when it gave no row, so an id
    // present in both counts as a material. A table that is null is skipped.
    if (store.MaterialInfo) {
        if (const auto* material = (*store.MaterialInfo)[key]) rowId = material->Key();
    }
    if (!rowId && store.BoxInfo) {
        if (const auto* box = (*store.BoxInfo)[key]) rowId = box->Key();
    }
    if (!rowId) return std::nullopt;
    return std::vector<std::string>{std::string(Use_Material), std::string(Use_Material) + "_" + *rowId};
}

std::vector<std::string> ProgressKey::CharacterLevelUpKeys(std::string_view characterId) {
    // The id is not checked against static data, unlike in GetUseMaterialKeys; an empty one would
    // give LevelUp_Char_ as the second key.
    return {std::string(LevelUp_Char), std::string(LevelUp_Char) + "_" + std::string(characterId)};
}

}  // namespace QARVO::Server
