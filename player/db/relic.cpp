/*
 * Finds the design row for a relic's Id and answers the weight and S-rank questions from it.
 * Without a row the weight is 0 and the rank test is false.
 */
#include "player/db/relic.h"

#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "player/db/option_weight.h"

namespace QARVO::Model::DB {

const StaticData::RelicInfo* Relic::Info() const {
    return info_.Get([this]() -> const StaticData::RelicInfo* {
        // The item type is checked before the search, so an id of another type gives null without
        // touching the relic table.
        if (ItemTypeHelper::GetItemType(Id) != ItemType::Relic) return nullptr;
        return StaticData::FindRow(StaticData::StoreTables().RelicInfo, Id);
    });
}

float Relic::OptionsWeight(uint8_t optionLines) const {
    const auto* info = Info();
    return info == nullptr ? 0.0f : GradeOptionsWeight(info->OptionInfo, optionLines);
}

bool Relic::IsSRank() const {
    const auto* info = Info();
    return info != nullptr && info->Is_SRankItem();
}

}  // namespace QARVO::Model::DB
