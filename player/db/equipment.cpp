/*
 * Finds a part's design row by its id and answers from that row what GearItem asks of each kind;
 * without a row the options weigh 0 and the part is not S rank.
 */
#include "player/db/equipment.h"

#include "data/static_data/store_tables.h"
#include "player/db/option_weight.h"

namespace QARVO::Model::DB {

const StaticData::PartsInfo* Equipment::Info() const {
    return info_.Get([this] { return StaticData::FindRow(StaticData::StoreTables().PartsInfo, Id); });
}

float Equipment::OptionsWeight(uint8_t optionLines) const {
    const auto* info = Info();
    return info == nullptr ? 0.0f : GradeOptionsWeight(info->OptionInfo, optionLines);
}

bool Equipment::IsSRank() const {
    const auto* info = Info();
    return info != nullptr && info->Is_SRankItem();
}

}  // namespace QARVO::Model::DB
