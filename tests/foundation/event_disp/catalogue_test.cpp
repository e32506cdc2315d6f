/*
 * Guards the event catalogue against accidental change: the number and name of its events, the
 * initial contents of some parameter records, and the flag arithmetic of the top info items. One
 * test walks the whole enum for gaps, while a parameterized one pins selected events by number and
 * name.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/event_disp/event_dp_type.h"
#include "foundation/event_disp/event_params.h"
#include "foundation/event_disp/params/top_info_type.h"

namespace QARVO::EventDisp {
namespace {

TEST(Catalogue, HoldsNinetyFourEventsNumberedZeroToNinetyFourWithoutFortyThree) {
    auto members = platform::EnumMembers<EventDpType>();
    // The range 0 to 94 holds 95 numbers, and leaving out 43 makes 94. A wrong count stops the
    // test here, before the walk.
    ASSERT_EQ(members.size(), 94u);
    int32_t expected = 0;
    for (const auto& member : members) {
        // After 42 the counter reaches 43 and moves on to 44. The walk relies on the members
        // arriving in ascending order of value.
        if (expected == 43) ++expected;
        EXPECT_EQ(static_cast<int32_t>(member.value), expected) << member.name;
        ++expected;
    }
}

// One event with the number and the exact name it must keep.
struct NumberCase {
    EventDpType event;
    int32_t number;
    const char* name;
};

class CatalogueNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CatalogueNumbers, NameTheirEventsInTheLog) {
    EXPECT_EQ(static_cast<int32_t>(GetParam().event), GetParam().number);
    EXPECT_EQ(platform::EnumName(GetParam().event), GetParam().name);
}

// The picks include both ends, 0 and 94, and the neighbours of the gap, 42 and 44, where a shifted
// number would show first.
INSTANTIATE_TEST_SUITE_P(Events, CatalogueNumbers,
                         ::testing::Values(NumberCase{EventDpType::OnUpdateAuthCompleted, 0, "OnUpdateAuthCompleted"},
                                           NumberCase{EventDpType::OnEnhanceEquipment, 18, "OnEnhanceEquipment"},
                                           NumberCase{EventDpType::OnUseMoney, 42, "OnUseMoney"},
                                           NumberCase{EventDpType::WorldInitialize, 44, "WorldInitialize"},
                                           NumberCase{EventDpType::GameResult, 55, "GameResult"},
                                           NumberCase{EventDpType::FeverTimeCountDown, 66, "FeverTimeCountDown"},
                                           NumberCase{EventDpType::EventActionInvoke, 80, "EventActionInvoke"},
                                           NumberCase{EventDpType::OnScreenEffectFadeIn, 94, "OnScreenEffectFadeIn"}));

// The records are created without initializers, so these values must come from the defaults of
// their own members.
TEST(Catalogue, RecordsStartEmpty) {
    OnEnhanceEquipmentParam enhance;
    GameResultParam result;
    OnProgressChangedParam progress;

    EXPECT_FALSE(enhance.NewEquipment || enhance.NewRune || enhance.NewRelic);
    EXPECT_EQ(result.PrvTotalScore, 0.0f);
    EXPECT_EQ(result.PrevRewardedStar, 0);
    EXPECT_FALSE(result.RewardInfo);
    EXPECT_TRUE(progress.ChangedProcessKey.empty());
}

TEST(Catalogue, TopInfoItemsCombine) {
    TopInfoType items = TopInfoType::Gold | TopInfoType::Jewel;

    // 12 is 4 + 8, so the combined value has exactly those two bits set.
    EXPECT_EQ(static_cast<int32_t>(items), 12);
    EXPECT_TRUE(HasFlag(items, TopInfoType::Jewel));
    EXPECT_FALSE(HasFlag(items, TopInfoType::Stamina));
}

}  // namespace
}  // namespace QARVO::EventDisp
