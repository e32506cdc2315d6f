#include "data/static_data/store_tables.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

// Reaching a candidate level costs the rows of every level from the current one up to the one below
// the candidate; a level without a price row cannot be reached.
std::pair<int32_t, int64_t> Character::CalcMaxLevel() const {
    std::pair<int32_t, int64_t> result{Level, 0};
    const int32_t cap = MaxLevel();
    const int64_t gold = MyInfo::GetMoney(MoneyType::Gold)->Value();
    int64_t cost = 0;
    for (int32_t candidate = Level + 1; candidate <= cap; ++candidate) {
        const auto* row = StaticData::FindRow(StaticData::StoreTables().CharacterLevelUpInfo, candidate - 1);
        if (row == nullptr) break;
        cost += row->Value;
        if (gold < cost) break;
        result = {candidate, cost};
    }
    return result;
}

}  // namespace QARVO::Model::DB
