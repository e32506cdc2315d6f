/*
 * Checks how a stat turns its base, an ordered list of modifiers, a scale and a cap into a value,
 * and when it tells its listeners. The first tests are table driven: a struct holds one row, an
 * empty parameterised fixture carries it, and a single body applies it to a stat from
 * StatusSystem::GetIdleStatus. The later tests take one stat through a sequence of calls. Their
 * order matters, because some calls recalculate at once while others only mark the stat dirty
 * until the next read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/stats/status.h"
#include "battle/core/systems/status_system.h"

namespace {

using QARVO::Play::GSystem::StatusSystem;
using enum StatusModifyType;

// The delta carries AttackDamage even when a test adds it to a MoveSpeed or MaxHp stat, and it
// takes effect there all the same.
StatusDelta Delta(StatusModifyType modifyType, float value) { return StatusDelta{StatusType::AttackDamage, modifyType, value}; }

struct ModifierCase {
    // Becomes the test's name, so it must be unique within the table and hold only characters that
    // gtest accepts in a name.
    const char* description;
    float base;
    std::vector<StatusDelta> modifiers;
    float expected;
};

class Modifiers : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(Modifiers, CombineInTheOrderTheyWereAdded) {
    const auto& c = GetParam();
    auto status = StatusSystem::GetIdleStatus(c.base, StatusType::AttackDamage);
    for (const StatusDelta& delta : c.modifiers) status->AddProcedure(delta);
    EXPECT_FLOAT_EQ(status->Value(), c.expected);
    EXPECT_FALSE(status->IsDirty());
}

// Add and Minus act before the factor here: (100 + 20 - 10) * 1.5 = 165. Factors are summed as
// offsets from one, not multiplied: two of 1.2 give 1 + 0.2 + 0.2 = 1.4, so 10 becomes 14 and not
// 14.4. Two of 0.2 give 1 - 0.8 - 0.8 = -0.6, which is held at zero. The first overwrite in the
// list ends the walk, whatever comes before or after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Modifiers,
    ::testing::Values(ModifierCase{"NoModifiers", 7.5f, {}, 7.5f},
                      ModifierCase{"AddMinusMultiply", 100, {Delta(Add, 20), Delta(Minus, 10), Delta(Multiply, 1.5f)}, 165},
                      ModifierCase{"OverwriteStopsTheWalk", 100, {Delta(Add, 20), Delta(Minus, 10), Delta(Multiply, 1.5f), Delta(Overwrite, 50)}, 50},
                      ModifierCase{"OverwriteToBase", 100, {Delta(Add, 20), Delta(Minus, 10), Delta(Multiply, 1.5f), Delta(OverwriteToBase, 0)}, 100},
                      ModifierCase{"ModifiersAfterAnOverwriteAreNotVisited", 100, {Delta(Overwrite, 50), Delta(Add, 20)}, 50},
                      ModifierCase{"TheFirstOverwriteDecides", 100, {Delta(OverwriteToBase, 0), Delta(Overwrite, 50)}, 100},
                      ModifierCase{"OverwriteZero", 100, {Delta(Add, 20), Delta(Overwrite, 0)}, 0},
                      ModifierCase{"FactorsAddUp", 10, {Delta(Multiply, 1.2f), Delta(Multiply, 1.2f)}, 14},
                      ModifierCase{"FactorsBelowZeroGiveZero", 10, {Delta(Multiply, 0.2f), Delta(Multiply, 0.2f)}, 0},
                      ModifierCase{"UndefinedKindsAreIgnored", 10, {Delta(Undefined, 99), Delta(static_cast<StatusModifyType>(42), 99)}, 10}),
    [](const auto& info) { return std::string(info.param.description); });

struct RoundingCase {
    float value;
    int32_t rounded;
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, IntValueRoundsHalvesToEven) {
    auto status = StatusSystem::GetIdleStatus(GetParam().value, StatusType::Armor);
    EXPECT_EQ(status->IntValue(), GetParam().rounded);
    // Setting the same base again forces a recalculation, so both the initial value and a
    // recomputed one are checked for rounding.
    status->SetBaseValue(GetParam().value);
    EXPECT_EQ(status->IntValue(), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rounding,
                         ::testing::Values(RoundingCase{2.5f, 2}, RoundingCase{3.5f, 4}, RoundingCase{-2.5f, -2}, RoundingCase{2.4f, 2},
                                           RoundingCase{2.6f, 3}, RoundingCase{0, 0}));

TEST(Status, TheScaleAppliesToTheComputedValueAtTheNextReadButNotToAnOverwrite) {
    auto status = StatusSystem::GetIdleStatus(10, StatusType::MoveSpeed);
    status->AddProcedure(Delta(Add, 2));
    status->SetScale(0.5f);
    // Unlike adding a modifier, setting the scale does not recalculate. The next line's read does
    // it: (10 + 2) * 0.5 = 6.
    EXPECT_TRUE(status->IsDirty());
    EXPECT_FLOAT_EQ(status->Value(), 6);
    status->AddProcedure(Delta(Overwrite, 4));
    // The overwrite gives 4 as it stands; with the scale applied it would be 2.
    EXPECT_FLOAT_EQ(status->Value(), 4);
}

struct CapCase {
    float cap;
    float value;
};

class Cap : public ::testing::TestWithParam<CapCase> {};

// The computed value is 3.5 in every case.
TEST_P(Cap, OnlyLowersValueAndLeavesIntAndOriginValue) {
    auto status = StatusSystem::GetIdleStatus(3.5f, StatusType::MoveSpeed);
    // The cap touches only Value(). IntValue() still rounds the uncapped 3.5 to 4, even when the
    // cap is 0 or 2.
    status->SetMonsterOverwriteValue(GetParam().cap);
    EXPECT_FLOAT_EQ(status->Value(), GetParam().value);
    EXPECT_EQ(status->IntValue(), 4);
    EXPECT_FLOAT_EQ(status->OriginValue(), 3.5f);
}

// Zero is a real cap and brings the value down to 0, whereas -1 leaves it uncapped.
INSTANTIATE_TEST_SUITE_P(Cases, Cap, ::testing::Values(CapCase{0, 0}, CapCase{10, 3.5f}, CapCase{-1, 3.5f}, CapCase{2, 2}));

TEST(Status, KeysStartAtOneAndRemovingTakesOnlyThatModifierOff) {
    auto status = StatusSystem::GetIdleStatus(10, StatusType::AttackDamage);
    const int32_t add = status->AddProcedure(Delta(Add, 5));
    const int32_t factor = status->AddProcedure(Delta(Multiply, 2));
    EXPECT_EQ(add, 1);
    EXPECT_EQ(factor, 2);
    EXPECT_FLOAT_EQ(status->Value(), 30);
    // With both modifiers the value was (10 + 5) * 2 = 30; without the addition the factor still
    // applies, giving 10 * 2 = 20.
    status->RemoveProcedure(add);
    EXPECT_FLOAT_EQ(status->Value(), 20);
    status->RemoveProcedure(factor);
    EXPECT_FLOAT_EQ(status->Value(), 10);
    EXPECT_TRUE(status->StatusDeltas().empty());
}

TEST(Status, RemovingAKeyTwiceChangesNothingButLeavesTheStatDirty) {
    auto status = StatusSystem::GetIdleStatus(10, StatusType::AttackDamage);
    int32_t told = 0;
    status->AddOnChangedValue([&](float) { ++told; });
    const int32_t key = status->AddProcedure(Delta(Add, 5));
    status->RemoveProcedure(key);
    EXPECT_EQ(told, 2);
    // A key that is no longer present only marks the stat dirty, so the count stays at the two
    // calls made by the add and the first removal.
    status->RemoveProcedure(key);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(status->IsDirty());
    EXPECT_FLOAT_EQ(status->Value(), 10);
    EXPECT_EQ(told, 3) << "the read recalculates and tells the listeners";
    EXPECT_FALSE(status->IsDirty());
}

TEST(Status, KeysContinueAfterAPoolReturnWhichKeepsTheTypeAndDropsTheRest) {
    auto status = StatusSystem::GetIdleStatus(10, StatusType::CoolDownRate);
    int32_t told = 0;
    status->AddOnChangedValue([&](float) { ++told; });
    status->AddProcedure(Delta(Add, 1));
    status->AddProcedure(Delta(Add, 1));
    status->SetScale(3);
    status->SetMonsterOverwriteValue(1);
    status->OnReturn();
    EXPECT_EQ(status->StatusType(), StatusType::CoolDownRate);
    EXPECT_EQ(status->BaseValue(), 0);
    EXPECT_EQ(status->Scale(), 1);
    EXPECT_EQ(status->ActorOverwriteValue, Status::kNoCap);
    EXPECT_TRUE(status->StatusDeltas().empty());
    status->Init(4, StatusType::CoolDownRate);
    // Keys 1 and 2 were handed out before the return, so the counter goes on to 3. A key kept from
    // before the return therefore cannot match a new modifier.
    EXPECT_EQ(status->AddProcedure(Delta(Add, 1)), 3);
    EXPECT_FLOAT_EQ(status->Value(), 5);
    EXPECT_EQ(told, 2) << "the listeners went with the return";
}

TEST(Status, ListenersHearEveryRecalculationInOrderButNotACapChange) {
    auto status = StatusSystem::GetIdleStatus(10, StatusType::MaxHp);
    std::vector<std::string> heard;
    status->AddOnChangedValue([&](float value) { heard.push_back("a " + std::to_string(static_cast<int>(value))); });
    status->AddOnChangedValue([&](float value) { heard.push_back("b " + std::to_string(static_cast<int>(value))); });
    status->SetBaseValue(10);
    status->SetMonsterOverwriteValue(2);
    status->AddProcedure(Delta(Add, 5));
    // Setting the base to its present value is still announced. The listeners are given the
    // uncapped result, 15, although a cap of 2 is in force by then.
    EXPECT_EQ(heard, (std::vector<std::string>{"a 10", "b 10", "a 15", "b 15"}));
}

TEST(Status, ASetListenerIsTheOnlyOneAndARemovedListenerHearsNothing) {
    auto status = StatusSystem::GetIdleStatus(1, StatusType::AttackSpeed);
    int32_t first = 0;
    int32_t second = 0;
    status->AddOnChangedValue([&](float) { ++first; });
    // Setting drops the listener added before it, and the returned id is what removes the new one
    // later.
    const int32_t id = status->SetOnChangedValue([&](float) { ++second; });
    status->SetBaseValue(2);
    status->RemoveOnChangedValue(id);
    status->SetBaseValue(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Status, InitKeepsModifiersScaleAndTheDirtyFlag) {
    auto status = StatusSystem::GetIdleStatus(1, StatusType::AttackDamage);
    status->AddProcedure(Delta(Add, 1));
    status->SetScale(2);
    status->Init(5, StatusType::AttackDamage);
    EXPECT_TRUE(status->IsDirty());
    // Init replaces the base alone: (5 + 1) * 2 = 12.
    EXPECT_FLOAT_EQ(status->Value(), 12);
}

}  // namespace
