#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "data/static_data/test_store.h"

namespace {

using namespace QARVO::StaticData;

class GrowthFormulas : public testing::Test {
protected:
    StaticInfo& Store() { return store_.Store(); }
    TestStore store_;
};

// The rows are filed in the order 1, 2, 3, 10, 4: the top level is the one filed last.
TEST_F(GrowthFormulas, AccountLevelsEndAtTheRowFiledLast) {
    TestStore::AddRows(Store().AccountLevelUpInfo, R"([{"Level": 1, "NeedExp": 0}, {"Level": 2, "NeedExp": 100},
        {"Level": 3, "NeedExp": 250}, {"Level": 10, "NeedExp": 900}, {"Level": 4, "NeedExp": 400}])");
    EXPECT_EQ(AccountLevelUpInfo::MaxLevel(), 4);
    const std::pair<int32_t, int32_t> needExp[] = {{1, 100}, {2, 250}, {3, 400}, {4, 0}, {9, 0}, {10, 0}, {11, 0}};
    for (const auto& [level, need] : needExp) EXPECT_EQ(AccountLevelUpInfo::GetNeedExp(level), need) << "level " << level;
}

TEST_F(GrowthFormulas, AnEmptyAccountTableHasNoLevels) {
    EXPECT_EQ(AccountLevelUpInfo::MaxLevel(), 0);
    EXPECT_EQ(AccountLevelUpInfo::GetNeedExp(1), 0);
}

// The row of a level is charged for the step that leaves it, so the spending up to a level is the rows
// below it.
TEST_F(GrowthFormulas, LevelInitSumsTheStepsBelowTheLevel) {
    TestStore::AddRows(Store().CharacterLevelUpInfo, R"([{"Level": 1, "Value": 100}, {"Level": 2, "Value": 200},
        {"Level": 3, "Value": 400}])");
    TestStore::AddRows(Store().EquipmentLevelUpInfo, R"([{"Level": 1, "Gold": 10, "ScrollCount": 1},
        {"Level": 2, "Gold": 20, "ScrollCount": 2}, {"Level": 3, "Gold": 40, "ScrollCount": 3}])");
    struct LevelCase {
        int32_t level;
        int32_t characterGold;
        std::pair<int32_t, int32_t> gearGoldAndScrolls;
    };
    const LevelCase cases[] = {
        {0, 0, {0, 0}}, {1, 0, {0, 0}}, {2, 100, {10, 1}}, {3, 300, {30, 3}}, {4, 700, {70, 6}}, {10, 700, {70, 6}},
    };
    for (const auto& levelCase : cases) {
        EXPECT_EQ(CharacterLevelUpInfo::CalcLevelInit(levelCase.level), levelCase.characterGold) << "level " << levelCase.level;
        EXPECT_EQ(EquipmentLevelUpInfo::CalcLevelInit(levelCase.level), levelCase.gearGoldAndScrolls) << "level " << levelCase.level;
    }
}

}  // namespace
