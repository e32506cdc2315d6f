/*
 * Checks when automatic play asks for skills and for whom. Three auto-playing characters join in
 * SetUp, and RequestSteps steps the world and notes at which steps the log grew. The tests compare
 * those steps, and the logged character and slot, with what the pause between requests, the slots'
 * charge and the cut-in allow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/systems/ai_system.h"
#include "battle/support/action_world_fixture.h"

namespace {

class AISystemTest : public ActionWorldTest {
protected:
    void SetUp() override {
        ActionWorldTest::SetUp();
        AddArea();
        for (const char* skill : {"s_a", "s_b", "s_c"}) {
            SequentialActionContainerInfo container;
            container.CoolTime = 10;
            container.ActionInfos = {TimingAction(0, 0, 0)};
            AddContainer(skill, container);
        }
        AddCharacter("c_a", "s_a", "s_b");
        AddCharacter("c_b", "s_b", "s_c");
        AddCharacter("c_c", "s_c", "s_a");
        Build();
        for (const char* id : {"c_a", "c_b", "c_c"}) party.push_back(&Join(id));
        for (CharacterEntity* character : party) character->SetAutoPlay(true);
    }

    // The step (1-based) of each request over `steps` steps.
    std::vector<int> RequestSteps(int steps) {
        std::vector<int> at;
        for (int i = 1; i <= steps; ++i) {
            const size_t before = log.requests.size();
            Step();
            // A step with two requests gives its number twice, so crowding shows up as a gap of 0.
            for (size_t r = before; r < log.requests.size(); ++r) at.push_back(i);
        }
        return at;
    }

    std::vector<CharacterEntity*> party;
    AutoSkillLog log;
};

TEST_F(AISystemTest, AtMostOneRequestPerPauseOfTwoSeconds) {
    // Every slot is charged from the start and nothing carries the requests out, so a request comes
    // each time the pause has run out: never in the first two seconds, then one per two seconds.
    const std::vector<int> at = RequestSteps(320);
    // 320 steps are 6.4 s. With a pause of 100 to 102 steps the third request comes by step 306
    // and a fourth not before step 400.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_GE(at[0], 100);
    EXPECT_LE(at[0], 102);
    EXPECT_GE(at[1] - at[0], 100);
    EXPECT_LE(at[1] - at[0], 102);
    for (const auto& [id, slot] : log.requests) EXPECT_EQ(slot, ActionType::Skill_1) << "the skill before the ultimate";
}

TEST_F(AISystemTest, TheUltimateWaitsForTheCutInAndBusyOrHeldCharactersAreSkipped) {
    // Spends the first slot of every character; its 10 s cool time far outlasts the 110 steps, or
    // 2.2 s, that follow.
    for (CharacterEntity* character : party) Skills(*character).ActiveSkill(1);
    bool cutInReady = false;
    cache->AISystem()->SetCutSceneReady([&] { return cutInReady; });
    RequestSteps(110);
    EXPECT_TRUE(log.requests.empty()) << "only ultimates are charged and the cut-in is busy";

    cutInReady = true;
    Skills(*party[0]).SetUsingSkill(true);
    party[1]->SetStopMove(true);
    // The first character is using a skill and the second is held, which leaves c_c. The pause has
    // already run out, so two steps are enough, and too few for a second request.
    RequestSteps(2);
    ASSERT_EQ(log.requests.size(), 1u);
    EXPECT_EQ(log.requests[0], (std::pair<std::string, ActionType>{"c_c", ActionType::Skill_2}));
}

}  // namespace
