/*
 * Finds a rune's own design row and the rows of its drawn sub-stats. The S-rank test uses the
 * first, the option weight the second, so a rune's weight does not depend on its own row being
 * found.
 */
#include "player/db/rune.h"

#include <algorithm>

#include "data/static_data/store_tables.h"
#include "data/vocabulary/item_type_helper.h"

namespace QARVO::Model::DB {

const StaticData::RuneInfo* Rune::Info() const {
    return info_.Get([this]() -> const StaticData::RuneInfo* {
        if (ItemTypeHelper::GetItemType(Id) != ItemType::Rune) return nullptr;
        return StaticData::FindRow(StaticData::StoreTables().RuneInfo, Id);
    });
}

const std::vector<const StaticData::SubStatInfo*>& Rune::SubStatInfos() const {
    return subStatInfos_.Get([this] {
        std::vector<const StaticData::SubStatInfo*> infos;
        // Takes the smaller of what the grade opens and what was drawn: 3 open with 2 ids gives 2
        // rows.
        const size_t open = std::min<size_t>(ItemTypeHelper::OpenSubStat(Grade()), SubStatIds.size());
        for (size_t index = 0; index < open; ++index) {
            // A failed search is still pushed, which keeps each position equal to that in
            // SubStatIds; readers must test every entry for null.
            infos.push_back(StaticData::FindRow(StaticData::StoreTables().SubStatInfo, SubStatIds[index]));
        }
        return infos;
    });
}

float Rune::OptionsWeight(uint8_t optionLines) const {
    float sum = 0;
    const auto& infos = SubStatInfos();
    // A second limit on top of the grade's: 4 lines asked for with 2 open rows adds up 2.
    const size_t count = std::min<size_t>(optionLines, infos.size());
    for (size_t index = 0; index < count; ++index) {
        // A null entry adds nothing but still uses up one of the counted lines.
        if (infos[index] != nullptr) sum += infos[index]->WeightValue;
    }
    return sum;
}

bool Rune::IsSRank() const {
    const auto* info = Info();
    return info != nullptr && info->Is_SRankItem();
}

}  // namespace QARVO::Model::DB
