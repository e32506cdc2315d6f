/*
 * Checks the table that holds an actor's stats in two maps, one for whole numbers and one for
 * fractions. The stat type decides which map it belongs to, and typed reads look in their own map
 * while the general lookup covers both. Modifiers may arrive before their stat exists, and a
 * return to the pool empties both maps.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/core/components/status_component.h"
#include "battle/core/systems/status_system.h"

namespace {

using QARVO::Play::GSystem::StatusSystem;

TEST(StatusComponent, WholeNumberStatsAreArmorSuperArmorAndSuperArmorCrash) {
    // Goes through the whole enum, so a type added later counts as fractional here until this
    // condition names it.
    for (const auto& member : platform::EnumMembers<StatusType>()) {
        const bool whole = member.value == StatusType::Armor || member.value == StatusType::SuperArmor ||
                           member.value == StatusType::SuperArmorCrash;
        EXPECT_EQ(StatusComponent::IsIntStatus(member.value), whole) << member.name;
    }
}

TEST(StatusComponent, ReadsEachKindFromItsOwnMapOnly) {
    StatusComponent table;
    table.AddFloatStatus(StatusType::MoveSpeed, StatusSystem::GetIdleStatus(2.5f, StatusType::MoveSpeed));
    table.AddIntStatus(StatusType::Armor, StatusSystem::GetIdleStatus(3.5f, StatusType::Armor));
    // Asking the wrong map gives zero and doesn't throw, so a mistaken kind looks like an empty
    // stat.
    EXPECT_EQ(table.GetInt(StatusType::MoveSpeed), 0);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MoveSpeed), 2.5f);
    // The base of 3.5 reads as 4: whole number stats are rounded, not cut off.
    EXPECT_EQ(table.GetInt(StatusType::Armor), 4);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::Armor), 0);
    EXPECT_EQ(table.GetStatus(StatusType::Armor), table.GetIntStatus(StatusType::Armor));
    EXPECT_EQ(table.GetFloatStatus(StatusType::Armor), nullptr);
    EXPECT_EQ(table.GetStatus(StatusType::Hp), nullptr);
    EXPECT_TRUE(table.Exist(StatusType::MoveSpeed));
    EXPECT_FALSE(table.Exist(StatusType::Hp));
}

TEST(StatusComponent, AModifierOfAMissingStatMakesTheStatAtBaseZeroInTheRightMap) {
    StatusComponent table;
    const int32_t key = table.AddStatusDelta({StatusType::SuperArmor, StatusModifyType::Add, 7});
    const int32_t other = table.AddStatusDelta({StatusType::CriticalRegist, StatusModifyType::Add, 0.25f});
    ASSERT_NE(table.GetIntStatus(StatusType::SuperArmor), nullptr);
    // The base stays 0 and the 7 comes from the modifier alone, so removing it by its key brings
    // the stat back to 0.
    EXPECT_EQ(table.GetIntStatus(StatusType::SuperArmor)->BaseValue(), 0);
    EXPECT_EQ(table.GetInt(StatusType::SuperArmor), 7);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::CriticalRegist), 0.25f);
    EXPECT_EQ(key, 1);
    // Both keys are 1, so a key means something only together with the stat that gave it out.
    EXPECT_EQ(other, 1) << "each stat hands out its own keys";
    table.GetIntStatus(StatusType::SuperArmor)->RemoveProcedure(key);
    EXPECT_EQ(table.GetInt(StatusType::SuperArmor), 0);
}

TEST(StatusComponent, AStatTypeGoesInOnceAndAReturnEmptiesTheTable) {
    StatusComponent table;
    table.AddFloatStatus(StatusType::MaxHp, StatusSystem::GetIdleStatus(1, StatusType::MaxHp));
    EXPECT_THROW(table.AddFloatStatus(StatusType::MaxHp, StatusSystem::GetIdleStatus(2, StatusType::MaxHp)), std::invalid_argument);
    EXPECT_THROW(table.AddIntStatus(StatusType::Armor, nullptr), std::invalid_argument);
    // The refused second add leaves the first stat and its value of 1 in place.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MaxHp), 1);
    table.OnReturn();
    EXPECT_EQ(table.FloatStatuses().Size(), 0u);
    EXPECT_EQ(table.IntStatuses().Size(), 0u);
}

}  // namespace
