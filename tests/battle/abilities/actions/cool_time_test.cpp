/*
 * Checks how reductions shorten a skill's cool time and how its charge is counted, first on
 * CoolTimeCalculator alone and then through SkillContainer, which exposes one. Charge is held as
 * passed time and measured against the cool time. Reductions move the cool time, while Simulation
 * and the passed-time calls move the charge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/abilities/actions/cool_time_calculator.h"
#include "battle/core/components/skill_container.h"

namespace {

using QARVO::Play::Action::Property::CoolTimeCalculator;

TEST(CoolTimeCalculator, ReductionsAddUpWithinTheFloorAndTheDesignedTime) {
    struct Case {
        float designed;
        std::vector<float> reductions;
        float floor;
        float coolTime;
    };
    const std::vector<Case> cases{
        {10, {}, 3, 10},
        {10, {0.1f, 0.1f}, 3, 8},
        {10, {0.25f}, 3, 7.5f},
        {10, {0.25f, 0.6f}, 3, 3},
        {2, {0.9f}, 1, 1},
        {10, {-0.5f}, 3, 10},
        // A designed time under a second is its own floor: no reduction makes the skill slower.
        {0.5f, {}, 0.5f, 0.5f},
        {0.5f, {0.1f}, 0.5f, 0.5f},
        {0, {0.5f}, 0, 0},
    };
    for (const Case& c : cases) {
        CoolTimeCalculator calculator;
        calculator.SetCoolTime(c.designed);
        // Reductions add up before they apply: two of 0.1 take 10 s to 8, not 8.1. The result is
        // held between the floor and the designed time, so 0.25 and 0.6 would give 1.5 but stop at
        // 3, and -0.5 would give 15 but stays at 10.
        for (float reduction : c.reductions) calculator.ChangeCoolTime(reduction);
        EXPECT_FLOAT_EQ(calculator.MinCoolTime(), c.floor) << "designed " << c.designed;
        EXPECT_FLOAT_EQ(calculator.CoolTime(), c.coolTime) << "designed " << c.designed;
        EXPECT_FLOAT_EQ(calculator.OriginCoolTime(), c.designed);
    }
}

TEST(CoolTimeCalculator, ChargeReportsRatioAndRemainingTime) {
    CoolTimeCalculator calculator;
    calculator.SetCoolTime(4);
    calculator.Simulation(1);
    auto charge = calculator.ChargeRatioPair();
    EXPECT_FALSE(charge.charged);
    EXPECT_FLOAT_EQ(charge.ratio, 0.25f);
    EXPECT_FLOAT_EQ(charge.remaining, 3);

    calculator.SetPassedTime(0.5f);
    EXPECT_FLOAT_EQ(calculator.PassedTime(), 1) << "a lower charge is ignored";
    // Passed time isn't capped: 1 + 7 is 8 s against 4, hence a ratio of 2 and a remaining time of
    // -4.
    calculator.AddPassedTime(7);
    charge = calculator.ChargeRatioPair();
    EXPECT_TRUE(charge.charged);
    EXPECT_FLOAT_EQ(charge.ratio, 2);
    EXPECT_FLOAT_EQ(charge.remaining, -4);

    CoolTimeCalculator none;
    // A zero cool time counts as charged and reports a ratio of 0, with no division by zero.
    none.SetCoolTime(0);
    charge = none.ChargeRatioPair();
    EXPECT_TRUE(charge.charged);
    EXPECT_EQ(charge.ratio, 0);
    EXPECT_EQ(charge.remaining, 0);
}

TEST(SkillContainer, StartsChargedAndTakesChargeChangesByKind) {
    const SkillContainer fresh(10, {});
    EXPECT_TRUE(fresh.Charge().charged);
    EXPECT_FLOAT_EQ(fresh.Calculator().PassedTime(), 10);

    struct Case {
        SkillModifyType type;
        float passed;
        float value;
        float expected;
    };
    // On a 10 s slot, Fixed leaves at most the value to wait, so 2 becomes 7 while 8 stays.
    // Percent adds that share of the cool time, 2 + 5. PlusMinus changes the wait, so a positive
    // value takes charge away.
    const std::vector<Case> cases{
        {SkillModifyType::Fixed, 8, 3, 8},  {SkillModifyType::Fixed, 2, 3, 7},      {SkillModifyType::Percent, 2, 0.5f, 7},
        {SkillModifyType::PlusMinus, 5, 2, 3}, {SkillModifyType::PlusMinus, 5, -2, 7}, {SkillModifyType::Undefined, 5, 3, 5},
    };
    for (const Case& c : cases) {
        SkillContainer slot(10, {});
        // A new container starts charged, so Flush empties it before the case's passed time goes
        // in.
        slot.Flush();
        slot.Simulation(c.passed);
        slot.ChangePassedTime(c.type, c.value);
        EXPECT_FLOAT_EQ(slot.Calculator().PassedTime(), c.expected) << platform::EnumToString(c.type) << " " << c.passed;
    }

    SkillContainer reduced(10, {});
    reduced.ChangeCoolTime(0.25f);
    EXPECT_FLOAT_EQ(reduced.CoolTime(), 7.5f);
    EXPECT_FLOAT_EQ(reduced.Calculator().CoolTime(), 7.5f);
}

}  // namespace
