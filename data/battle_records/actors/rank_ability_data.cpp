/*
 * Files the three rank argument lists under keys 1 to 3 and builds localised texts; Desc reads
 * that map, so SetData has to run first.
 */
#include "data/battle_records/actors/rank_ability_data.h"

#include "foundation/locale/locale_arg.h"
#include "foundation/locale/locale_manager.h"

void RankAbilityData::SetData() {
    // Dereferencing an empty optional below would be undefined behaviour.
    if (!AbilityArgs) AbilityArgs.emplace();
    (*AbilityArgs)[1] = Rank_1;
    (*AbilityArgs)[2] = Rank_2;
    (*AbilityArgs)[3] = Rank_3;
}

std::string RankAbilityData::Name(int32_t) const {
    return LocaleManager::Instance().Get("Data.RankAbilityData." + std::to_string(Id) + ".Name");
}

std::string RankAbilityData::Desc(int32_t rank) const {
    const auto& texts = AbilityArgs.value().at(rank);
    const std::vector<LocaleArg> args(texts.begin(), texts.end());
    return LocaleManager::Instance().Get("Data.RankAbilityData." + std::to_string(Id) + ".Desc", args);
}
