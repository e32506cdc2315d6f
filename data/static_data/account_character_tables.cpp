/*
 * Answers level and cost questions from the loaded store tables. Missing tables or rows give a
 * fallback value instead of an error.
 */
#include "data/static_data/account_character_tables.h"

#include "data/static_data/store_tables.h"
#include "foundation/math/wrapping_sum.h"

namespace QARVO::StaticData {

int32_t AccountLevelUpInfo::MaxLevel() {
    const auto& table = StoreTables().AccountLevelUpInfo;
    if (!table || table->Count() == 0) return 0;
    int32_t last = 0;
    // Takes the last row in list order, not the highest level, so the table's rows must be in
    // ascending order.
    for (const AccountLevelUpInfo& row : table->GetList()) last = row.Level();
    return last;
}

int32_t AccountLevelUpInfo::GetNeedExp(int32_t level) {
    if (level >= MaxLevel()) return 0;
    // The cost is stored on the level being reached: rising from 4 to 5 reads row 5.
    const auto* next = FindRow(StoreTables().AccountLevelUpInfo, level + 1);
    return next == nullptr ? 0 : next->NeedExp;
}

void AccountLevelUpInfo::PostProcess() { FixedRewardInfo = FindFixedReward(FixedRewardId); }

int32_t CharacterLevelUpInfo::CalcLevelInit(int32_t level) {
    const auto& table = StoreTables().CharacterLevelUpInfo;
    if (level <= 1 || !table) return 0;
    int32_t spent = 0;
    // The row of a level is charged for the step that leaves it: the steps taken are the rows below.
    for (const CharacterLevelUpInfo& row : table->GetList()) {
        // For level 3 this adds rows 1 and 2. Filtering instead of stopping early keeps the sum
        // independent of row order.
        if (row.Level() < level) spent = WrappingSum(spent, row.Value);
    }
    return spent;
}

uint16_t CharacterBookInfo::MaxLevel() const {
    // The cap is looked up on each call, so the answer is 10 until the cap table has the rank's
    // row.
    const auto* cap = FindRow(StoreTables().CharacterMaxLevelInfo, Rank());
    return cap == nullptr ? 10 : cap->MaxLevel;
}

}  // namespace QARVO::StaticData
