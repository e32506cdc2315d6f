/*
 * Invokes event actions by hand on a character's skills and reads the skill component afterwards.
 * The fixture builds a world, joins one hero and files each action under a null trigger, so no
 * test waits for a trigger to fire. Action and character records go in before Build, and the hero
 * joins after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/events/event_factory.h"
#include "battle/abilities/events/event_triggers.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/systems/event_system.h"
#include "battle/support/action_world_fixture.h"
#include "data/battle_records/actions/action_container_info.h"

namespace {

// A character whose skill slot takes 10 seconds and one whose ultimate takes 20.
class SkillChargeActionTest : public ActionWorldTest {
protected:
    void SetUp() override {
        ActionWorldTest::SetUp();
        AddActions<ChainActionContainerInfo>("s_ten", {}, 10);
        AddActions<ChainActionContainerInfo>("s_twenty", {}, 20);
        AddCharacter("c_ten", "s_ten", "s_twenty");
        Build();
        hero = &Join("c_ten");
    }

    template <class TRecord>
    std::shared_ptr<QARVO::Play::EventAction::IEventAction> Give(TRecord record) {
        record.EventActionId = "charge";
        auto action = QARVO::Play::EventAction::EventFactory::CreateAction(*hero, &record);
        cache->EventSystem()->AddEvent(*hero, EventData("charge", std::make_shared<QARVO::Play::EventAction::NullEventTrigger>(), action));
        return action;
    }
    // Empties the skill slot and charges it for `seconds`.
    void ChargeFor(float seconds) {
        Skills(*hero).ActiveSkill(1);
        // The half added before the cast rounds to the nearest whole step, so float error in the
        // division can't drop one. Zero seconds runs no step and leaves the slot just emptied.
        for (int step = 0; step < static_cast<int>(seconds / kStep + 0.5f); ++step) world->Update(kStep);
    }

    CharacterEntity* hero = nullptr;
};

TEST_F(SkillChargeActionTest, ACoolTimeCutAddsUpDownToTheFloor) {
    CoolTimeControlEventActionInfo record;
    record.ActionType = ActionType::Skill_2;
    record.Value = 0.1f;
    auto action = Give(record);
    std::vector<float> coolTimes;
    for (int i = 0; i < 9; ++i) {
        action->Invoke();
        coolTimes.push_back(Skills(*hero).Slot(2)->CoolTime());
    }
    // Each cut is 0.1 of the full 20 s, not of what is left, so it takes 2 s: 18, 16, down to 6 on
    // the seventh call. The last two calls must leave 6 alone.
    const std::vector<float> expected{18, 16, 14, 12, 10, 8, 6, 6, 6};
    ASSERT_EQ(coolTimes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(coolTimes[i], expected[i], 1e-4f) << i;
}

struct FixedCase {
    float charged;
    float remaining;
};

class FixedChargeTest : public SkillChargeActionTest, public ::testing::WithParamInterface<FixedCase> {};

// Fixed 2 leaves at most 2 seconds to go.
TEST_P(FixedChargeTest, AFixedChangeLeavesAtMostItsValue) {
    PassedCoolTimeControlEventActionInfo record;
    record.SkillModifyType = SkillModifyType::Fixed;
    record.Value = 2;
    record.CharacterTargetType = CharacterTargetType::Owner;
    auto action = Give(record);
    ChargeFor(GetParam().charged);
    action->Invoke();
    EXPECT_NEAR(Skills(*hero).IsCharged(1).remaining, GetParam().remaining, 0.05f);
}

// The slot takes 10 s. After 5 s there are 5 to go, which come down to 2; after 9 s the 1 left is
// already below 2 and must not be raised.
INSTANTIATE_TEST_SUITE_P(Charges, FixedChargeTest, ::testing::Values(FixedCase{5, 2}, FixedCase{9, 1}));

TEST_F(SkillChargeActionTest, AStopHoldsTheChargeForItsSeconds) {
    StopCoolTimeEventActionInfo record;
    record.StopTime = 3;
    record.CharacterTargetType = CharacterTargetType::Owner;
    auto action = Give(record);
    ChargeFor(0);
    // A longer stop is set first, so the expected 3 shows replacement: adding would give 8, and
    // keeping the larger would give 5.
    Skills(*hero).SetStopCoolTime(5);
    action->Invoke();
    EXPECT_EQ(Skills(*hero).StopCoolTime, 3);
}

}  // namespace
