/*
 * Pins the answers of small stateless helpers that translate between enums, text keys, caps and
 * factors. Plain tests hold single rules, and the auto-play and amplification rules run from
 * tables of cases. Several rows cast a number outside the named values or pass a marker, to fix
 * the fallback a caller gets instead of an error.
 */
#include <gtest/gtest.h>

#include "foundation/event_disp/params/attack_attribute.h"
#include "player/growth/equipment_helper.h"
#include "player/helpers/action_type_helper.h"
#include "player/helpers/auto_play_type_helper.h"
#include "player/helpers/enum_extensions.h"
#include "player/helpers/map_type_helper.h"
#include "player/helpers/money_type_helper.h"
#include "player/helpers/shop_category_type_helper.h"
#include "player/helpers/status_type_helper.h"
#include "player/helpers/top_info_helper.h"

namespace {

// The mapping works on one item at a time, so a combination such as Gold with Jewel has no money
// type. It isn't symmetric either: Jewel_Paid has no top info of its own.
TEST(TopInfoHelper, MapsSingleItemsToTheirMoneyOnly) {
    EXPECT_EQ(TopInfoHelper::ToMoneyType(TopInfoType::CharacterPiece), MoneyType::CharacterPiece);
    EXPECT_EQ(TopInfoHelper::ToMoneyType(TopInfoType::CharacterSoul), MoneyType::Undefined);
    EXPECT_EQ(TopInfoHelper::ToMoneyType(TopInfoType::Gold | TopInfoType::Jewel), MoneyType::Undefined);
    EXPECT_EQ(TopInfoHelper::ToTopInfoType(MoneyType::Jewel_Paid), TopInfoType::Undefined);
    EXPECT_EQ(TopInfoHelper::ToTopInfoType(MoneyType::Stamina), TopInfoType::Stamina);
    // As bits, 14 is 2 + 4 + 8 and 46 is the same set plus 32, so the character view extends the
    // basic one by a single flag.
    EXPECT_EQ(static_cast<int32_t>(TopInfoHelper::BasicTopInfo), 14);
    EXPECT_EQ(static_cast<int32_t>(TopInfoHelper::CharacterTopInfo), 46);
}

// Paid jewels fold into Jewel both as money and as item, while a money that is already free, such
// as Gold, comes back unchanged. The marker FreeMoney_Start stands for no item.
TEST(MoneyTypeHelper, BoughtJewelsCountAsJewels) {
    EXPECT_TRUE(MoneyTypeHelper::IsPaid(MoneyType::Jewel_Paid));
    EXPECT_FALSE(MoneyTypeHelper::IsPaid(MoneyType::Jewel));
    EXPECT_EQ(MoneyTypeHelper::GetFreeMoneyType(MoneyType::Jewel_Paid), MoneyType::Jewel);
    EXPECT_EQ(MoneyTypeHelper::GetFreeMoneyType(MoneyType::Gold), MoneyType::Gold);
    EXPECT_EQ(MoneyTypeHelper::GetNonItemType(MoneyType::Jewel_Paid), NonItemType::Jewel);
    EXPECT_EQ(MoneyTypeHelper::GetNonItemType(MoneyType::FreeMoney_Start), NonItemType::Undefined);
}

// The caps are compared exactly, not within a tolerance. The key count of 17 has to change
// together with the list of keys. A status without a format, such as Hp, is missing from the map,
// so callers must look before using at().
TEST(StatusTypeHelper, CapsAndKeys) {
    EXPECT_EQ(StatusTypeHelper::GetMaxStatusValue(StatusType::Hp), 999999.0f);
    EXPECT_EQ(StatusTypeHelper::GetMaxStatusValue(StatusType::MoveSpeed), 50.0f);
    EXPECT_EQ(StatusTypeHelper::GetMaxStatusValue(StatusType::UltCoolDownRate), 0.7f);
    EXPECT_EQ(StatusTypeHelper::GetKey(StatusType::AttackSpeed), "Code.Types_StatusType_AttackSpeed");
    EXPECT_EQ(StatusTypeHelper::Keys().size(), 17u);
    EXPECT_EQ(StatusTypeHelper::StatusTypeFormats().at(StatusType::CriticalProbability), "P0");
    EXPECT_FALSE(StatusTypeHelper::StatusTypeFormats().contains(StatusType::Hp));
}

struct AutoPlayCase {
    AutoPlayType type;
    bool skipLobby;
    bool autoPlay;
};

class AutoPlayRules : public ::testing::TestWithParam<AutoPlayCase> {};

// The two answers differ for Next and Replay, which skip the lobby but do not play by themselves.
// In these rows auto play comes only with a skipped lobby, and the unnamed value 9 gets neither.
TEST_P(AutoPlayRules, SayWhetherTheGameGoesOnByItself) {
    EXPECT_EQ(AutoPlayTypeHelper::IsSkipLobby(GetParam().type), GetParam().skipLobby);
    EXPECT_EQ(AutoPlayTypeHelper::IsAutoPlay(GetParam().type), GetParam().autoPlay);
}

INSTANTIATE_TEST_SUITE_P(Types, AutoPlayRules,
                         ::testing::Values(AutoPlayCase{AutoPlayType::None, false, false}, AutoPlayCase{AutoPlayType::Next, true, false},
                                           AutoPlayCase{AutoPlayType::AutoNext, true, true}, AutoPlayCase{AutoPlayType::Replay, true, false},
                                           AutoPlayCase{AutoPlayType::Fail, false, false}, AutoPlayCase{AutoPlayType::AutoReplay, true, true},
                                           AutoPlayCase{static_cast<AutoPlayType>(9), false, false}));

// The whole flag has to be contained in the value: Critical alone does not satisfy Critical with
// Evade, though the reverse holds. Undefined counts as set even in Normal, as a flag without bits
// would.
TEST(EnumExtensions, EveryBitOfTheFlagMustBeSet) {
    EXPECT_TRUE(EnumExtensions::IsSet(AttackAttribute::Critical | AttackAttribute::Evade, AttackAttribute::Critical));
    EXPECT_FALSE(EnumExtensions::IsSet(AttackAttribute::Critical, AttackAttribute::Critical | AttackAttribute::Evade));
    EXPECT_TRUE(EnumExtensions::IsSet(AttackAttribute::Normal, AttackAttribute::Undefined));
}

// Skill_2 is shown under the ultimate skill's text, and an action number outside the named ones
// gets the undefined text.
TEST(SmallHelpers, ShopMapAndActionRules) {
    EXPECT_FALSE(ShopCategoryTypeHelper::ShowRewardPopup(ShopSubCategoryType::RuneBox));
    EXPECT_TRUE(ShopCategoryTypeHelper::ShowRewardPopup(ShopSubCategoryType::GrowthBox));
    EXPECT_TRUE(MapTypeHelper::IsBoss(MapType::Boss));
    EXPECT_FALSE(MapTypeHelper::IsNormal(MapType::Soul));
    EXPECT_EQ(ActionTypeHelper::GetLocale(ActionType::Skill_2), CodeLocale::Types_SkillType_UltSkill);
    EXPECT_EQ(ActionTypeHelper::GetLocale(static_cast<ActionType>(5)), CodeLocale::Types_Undefined);
}

struct AmpCase {
    int32_t amp;
    float factor;
};

class AmpFactors : public ::testing::TestWithParam<AmpCase> {};

TEST_P(AmpFactors, ScaleFromStepOneToFifty) { EXPECT_FLOAT_EQ(EquipmentHelper::GetAmpValue(GetParam().amp), GetParam().factor); }

// The factor grows faster at higher steps: 0.005 a step up to 10 (1.05), then 0.09 a step on
// average from 30 to 40 and 0.14 from 40 to 50. Outside 1 to 50 it is the neutral 1.0, so step 51
// drops from 3.85 back to no bonus instead of staying at the top.
INSTANTIATE_TEST_SUITE_P(Steps, AmpFactors,
                         ::testing::Values(AmpCase{0, 1.0f}, AmpCase{1, 1.005f}, AmpCase{10, 1.05f}, AmpCase{11, 1.06f},
                                           AmpCase{24, 1.25f}, AmpCase{30, 1.55f}, AmpCase{40, 2.45f}, AmpCase{50, 3.85f},
                                           AmpCase{51, 1.0f}, AmpCase{-3, 1.0f}));

}  // namespace
