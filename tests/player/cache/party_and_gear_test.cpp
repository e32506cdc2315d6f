/*
 * Feeds small hand-made lists of characters, money and gear to MyInfo's setters and checks what
 * the cache keeps, drops and derives. Character cases build their input with NewCharacter and pass
 * it to SetCharacters, which fills the roster, the party slots and the collection bonuses in one
 * go. Gear cases set wearer, slot and serial on the pieces before handing them over. The weight
 * and level cap cases read single pieces outside the cache and need the loaded design data alone.
 */
#include "player/cache/player_cache_fixture.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/helpers/money_type_helper.h"
#include "player/db/rune.h"

namespace DB = QARVO::Model::DB;

namespace {

using PartyTest = PlayerCacheTest;

// Both characters ask for slot 2. List order decides, so the second holds it and the first is put
// out of the party.
TEST_F(PartyTest, ALaterCharacterClaimingATakenSlotWinsItAndTheEarlierLeavesTheParty) {
    const auto first = NewCharacter("1", 0, 1, 2);
    const auto second = NewCharacter("3", 0, 1, 2);
    MyInfo::SetCharacters({first, second});
    EXPECT_EQ(MyInfo::EquippedCharacters().Get(2), second);
    // The slot is cleared on the shared object itself, which is why the test sees it through its
    // own pointer.
    EXPECT_EQ(first->EquippedSlot, 0);
    EXPECT_EQ(MyInfo::EquippedCharacters().Size(), 1u);
}

// The slot as the document holds it and as it must read after SetCharacters, where 0 stands for
// outside the party.
struct SlotCase {
    uint8_t stored;
    uint8_t cached;
};

class StoredSlot : public PlayerCacheTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(StoredSlot, OutsideOneToThreeMeansOutsideTheParty) {
    const auto character = NewCharacter("5", 0, 1, GetParam().stored);
    MyInfo::SetCharacters({character});
    EXPECT_EQ(character->EquippedSlot, GetParam().cached);
    EXPECT_EQ(MyInfo::EquippedCharacters().Size(), GetParam().cached == 0 ? 0u : 1u);
    // A slot out of range costs the character its party place, not its place in the roster.
    EXPECT_EQ(MyInfo::Characters().Get("5"), character);
}

// 3 is the last valid slot, 4 the first one past it and 255 the largest value a uint8_t can hold.
INSTANTIATE_TEST_SUITE_P(Slots, StoredSlot,
                         ::testing::Values(SlotCase{0, 0}, SlotCase{1, 1}, SlotCase{3, 3}, SlotCase{4, 0}, SlotCase{255, 0}));

// The two objects ask for different slots, so no slot clash removes the earlier one. The shared id
// has to free slot 1.
TEST_F(PartyTest, TheSameCharacterTwiceKeepsOnlyTheLaterOneInTheParty) {
    const auto earlier = NewCharacter("1", 0, 1, 1);
    const auto later = NewCharacter("1", 0, 1, 3);
    MyInfo::SetCharacters({earlier, later});
    EXPECT_EQ(MyInfo::EquippedCharacters().Size(), 1u);
    EXPECT_EQ(MyInfo::EquippedCharacters().Get(3), later);
}

// Slots 1 and 3 are taken, which leaves 2. Character "5" was never loaded, and asking for it must
// answer false.
TEST_F(PartyTest, TheFirstFreeSlotIsOffered) {
    MyInfo::SetCharacters({NewCharacter("1", 0, 1, 1), NewCharacter("3", 0, 1, 3)});
    EXPECT_EQ(MyInfo::GetEmptyCharacterSlot(), 2);
    EXPECT_TRUE(MyInfo::IsEquippedCharacter("3"));
    EXPECT_FALSE(MyInfo::IsEquippedCharacter("5"));
}

// A null stat means that no bonus is expected, and value is then not read.
struct BookCase {
    const char* description;
    uint8_t rank;
    int32_t level;
    const char* stat;
    float value;
};

class BookOptions : public PlayerCacheTest, public ::testing::WithParamInterface<BookCase> {};

// Character "3" has collection rows at rank 1 (cap 20) and rank 3 (cap 40).
TEST_P(BookOptions, TakeTheLastRowWhoseRankAndCapTheCharacterReached) {
    const auto& c = GetParam();
    MyInfo::SetCharacters({NewCharacter("3", c.rank, c.level, 0)});
    if (c.stat == nullptr) {
        EXPECT_TRUE(MyInfo::BookOptions().Empty());
        return;
    }
    // Stops the test here when the table is empty, because the next line dereferences begin().
    ASSERT_EQ(MyInfo::BookOptions().Size(), 1u);
    const auto& [type, option] = *MyInfo::BookOptions().begin();
    EXPECT_EQ(platform::EnumToString(type), c.stat);
    EXPECT_FLOAT_EQ(option.first.Value, c.value);
}

// At rank 3 and level 30 the cap of 40 is missed, so the rank 1 row with cap 20 applies and gives
// AttackSpeed 1.03. At level 40 the rank 3 row replaces it, leaving MaxHp alone. Level 50 does not
// make up for rank 0, and level 19 is one short of the first cap.
INSTANTIATE_TEST_SUITE_P(Cases, BookOptions,
                         ::testing::Values(BookCase{"BelowTheFirstRank", 0, 50, nullptr, 0},
                                           BookCase{"RankThreeBelowItsCap", 3, 30, "AttackSpeed", 1.03f},
                                           BookCase{"RankThreeAtItsCap", 3, 40, "MaxHp", 120.0f},
                                           BookCase{"RankOneBelowItsCap", 1, 19, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.description); });

// Character "3" brings 1.03 and "7" adds 0.05, so the sum is 1 + 0.03 + 0.05 = 1.08. Multiplying
// the factors would give 1.0815 and fail.
TEST_F(PartyTest, FactorBonusesOfOneStatAddWhatEachAdds) {
    MyInfo::SetCharacters({NewCharacter("3", 1, 20, 0), NewCharacter("7", 0, 10, 0)});
    const auto* option = MyInfo::BookOptions().Find(StatusType::AttackSpeed);
    ASSERT_NE(option, nullptr);
    EXPECT_FLOAT_EQ(option->first.Value, 1.08f);
    EXPECT_EQ(option->first.ModifyType, StatusModifyType::Multiply);
    EXPECT_FLOAT_EQ(option->second, 0.75f);
}

TEST_F(PartyTest, AnEventBonusAddsNothing) {
    MyInfo::SetCharacters({NewCharacter("1", 0, 10, 0)});
    EXPECT_TRUE(MyInfo::BookOptions().Empty());
}

TEST_F(PartyTest, MoniesHoldEveryDeclaredKindAndALoadedPaidJewelBalance) {
    MyInfo::SetMonies({});
    EXPECT_EQ(MyInfo::Monies().Size(), 5u);
    MyInfo::SetMonies({std::make_shared<DB::Money>(MoneyType::Jewel_Paid, 0, 120), std::make_shared<DB::Money>(MoneyType::Gold, -5, 40)});
    // Gold already has an entry among the five, so its balance takes that place and only the paid
    // jewels add a sixth.
    EXPECT_EQ(MyInfo::Monies().Size(), 6u);
    // The negative free part reads as 0 by itself. It is not set off against the paid part, which
    // stays 40 and does not become 35.
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Free, 0);
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Paid, 40);
}

TEST_F(PartyTest, UnknownPartsAndConsumablesAreDroppedWhileRunesAndRelicsStay) {
    MyInfo::SetEquipments({std::make_shared<DB::Equipment>("Eq_Parts_Unknown"), std::make_shared<DB::Equipment>("Eq_Parts_Armor_S")});
    MyInfo::SetRunes({std::make_shared<DB::Rune>("Eq_Rune_Unknown")});
    MyInfo::SetConsumes({std::make_shared<DB::Consume>("mat_unknown", 1), std::make_shared<DB::Consume>("mat_soul_3", -4)});
    EXPECT_EQ(MyInfo::Equipments().Size(), 1u);
    EXPECT_EQ(MyInfo::Runes().Size(), 1u);
    ASSERT_EQ(MyInfo::Consumes().Size(), 1u);
    // A negative count does not drop a known consumable. The entry stays with a count of 0.
    EXPECT_EQ(MyInfo::Consumes().Get("mat_soul_3")->Count, 0);
}

TEST_F(PartyTest, WornPiecesAreFiledUnderTheirWearerAsTheSameObjects) {
    auto worn = std::make_shared<DB::Rune>("Eq_Rune_Attack_01", 1, 7, std::vector<std::string>{});
    worn->Serial = 5;
    worn->EquippedCharacterId = "9";
    worn->EquippedSlot = 2;
    auto loose = std::make_shared<DB::Rune>("Eq_Rune_Attack_01");
    loose->Serial = 6;
    MyInfo::SetRunes({worn, loose});
    ASSERT_NE(MyInfo::EquippedRuneSlots().Find("9"), nullptr);
    // The inner table is keyed by serial, here 5, and not by the worn slot, here 2.
    EXPECT_EQ((*MyInfo::EquippedRuneSlots().Find("9"))->Get(5), worn);
    // The loose rune has no wearer and must not open an entry of its own.
    EXPECT_EQ(MyInfo::EquippedRuneSlots().Size(), 1u);
}

TEST_F(PartyTest, GradeNumbersThatNameNoGradeReadAsUndefined) {
    auto part = std::make_shared<DB::Equipment>("Eq_Parts_Weapon_01", 2, 18);
    MyInfo::SetEquipments({part});
    EXPECT_EQ(part->Grade(), Grade::Undefined);
    // After the fill the stored number reads 0 as well, so the 18 does not live on behind the
    // Undefined grade.
    EXPECT_EQ(part->GradeNo, 0);
}

struct WeightCase {
    const char* description;
    const char* id;
    int32_t level;
    uint8_t grade;
    int32_t amp;
    float weight;
};

class GearWeight : public PlayerCacheTest, public ::testing::WithParamInterface<WeightCase> {};

// The numbers follow from level and grade: level 10 adds 0.5 and grade 21 adds 21 * 21 / 100 =
// 4.41, together 4.91. Both options raise that to 5.91, while grade 4 opens only the first, 0.75 +
// 0.16. For the S-rank part the grade counts tenfold, 44.1, and amplification 24 multiplies the
// whole by 1.25, giving 55.75.
TEST_P(GearWeight, AddsOptionWeightsToLevelAndGradeScaledByAmplification) {
    const auto& c = GetParam();
    DB::Equipment part(c.id, c.level, c.grade);
    part.Amp = c.amp;
    EXPECT_NEAR(part.WeightValue(), c.weight, 1e-4);
}

// The weapon's options weigh 0.75 and 0.25; the armour is an S-rank part without options.
INSTANTIATE_TEST_SUITE_P(Cases, GearWeight,
                         ::testing::Values(WeightCase{"LegendWithoutRecord", "Eq_Parts_Missing", 10, 21, 0, 4.91f},
                                           WeightCase{"LegendWithTwoOptions", "Eq_Parts_Weapon_01", 10, 21, 0, 5.91f},
                                           WeightCase{"RareOpensOneOption", "Eq_Parts_Weapon_01", 0, 4, 0, 0.75f + 0.16f},
                                           WeightCase{"SRankAmplified", "Eq_Parts_Armor_S", 10, 21, 24, 1.25f * (0.5f + 44.1f)}),
                         [](const auto& info) { return std::string(info.param.description); });

// Three sub stats are stored but grade 7 opens two, so the third adds no weight. The grade share
// is 7 * 7 / 100 = 0.49 and level 0 adds nothing, which makes 1.49.
TEST_F(PartyTest, AnEpicRuneWeighsItsFirstTwoSubStatsOnly) {
    const DB::Rune rune("Eq_Rune_Attack_01", 0, 7, {"sub_hp", "sub_as_small", "sub_as_large"});
    ASSERT_EQ(rune.SubStatInfos().size(), 2u);
    EXPECT_NEAR(rune.WeightValue(), 0.75f + 0.25f + 0.1f * 4.9f, 1e-4);
}

TEST_F(PartyTest, LevelCapsFallBackToTheKindsDefault) {
    EXPECT_EQ(DB::Equipment("Eq_Parts_Weapon_01", 1, 7).MaxLevel(), 10);
    // The same relic id has a cap of 1 at grade 7 and of 60 at grade 21, so the cap cannot be read
    // from the id alone.
    EXPECT_EQ(DB::Relic("Eq_Relic_Crown", 0, 7).MaxLevel(), 1);
    EXPECT_EQ(DB::Relic("Eq_Relic_Crown", 0, 21).MaxLevel(), 60);
    EXPECT_EQ(DB::Rune("Eq_Rune_Attack_01", 0, 1, {}).MaxLevel(), 20);
}

TEST_F(PartyTest, OnlyWornLegendRelicsCountAsLegendary) {
    auto legend = std::make_shared<DB::Relic>("Eq_Relic_Crown", 0, 22);
    legend->Serial = 1;
    legend->EquippedCharacterId = "3";
    legend->EquippedSlot = 1;
    // Its grade number is above that of the worn relic, so a lower grade is not what keeps it out
    // of the result.
    auto unworn = std::make_shared<DB::Relic>("Eq_Relic_Crown", 0, 26);
    unworn->Serial = 2;
    MyInfo::SetRelics({legend, unworn});
    EXPECT_EQ(MyInfo::EquippedLegendaryRelic(), std::vector<std::shared_ptr<DB::Relic>>{legend});
}

}  // namespace
