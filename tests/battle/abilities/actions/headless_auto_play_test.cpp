/*
 * Lets HeadlessAutoPlay play a party of two and checks which skill slots it uses, when the cut-in
 * gate holds them back, and when a use answers a fever prompt. SetUp adds the records, builds the
 * world, creates the auto player with its use observer, and only then announces the spawns. The
 * tests spend chosen charges, step world and auto player together until the observer has logged a
 * use, and read the result from that log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/auto_play/headless_auto_play.h"
#include "battle/support/action_world_fixture.h"
#include "platform/core/enum_reflection.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::GSystem::HeadlessAutoPlay;
using QARVO::Play::GSystem::SkillSlotKey;

// A party of two whose skills and ultimates are charged from the start, played automatically.
class HeadlessAutoPlayTest : public ActionWorldTest {
protected:
    void SetUp() override {
        ActionWorldTest::SetUp();
        AddArea();
        for (const char* skill : {"s_a", "s_b"}) {
            SequentialActionContainerInfo container;
            // Thirty seconds is longer than the 5 s a test waits at most for a use, so a spent
            // skill stays spent.
            container.CoolTime = 30;
            container.ActionInfos = {TimingAction(0, 0.1f, 0)};
            AddContainer(skill, container);
        }
        AddCharacter("c_a", "s_a", "s_b");
        AddCharacter("c_b", "s_b", "s_a");
        Build();
        autoPlay = std::make_unique<HeadlessAutoPlay>(*world);
        autoPlay->Slots().SetUseObserver([this](const SkillSlotKey& key, bool fever) {
            // Entries read "c_a Skill_1" or "c_a Skill_1 fever"; the tests compare them whole or
            // cut the id and slot from fixed positions.
            uses.push_back(key.CharacterId + " " + platform::EnumToString(key.Slot) + (fever ? " fever" : ""));
        });
        for (const char* id : {"c_a", "c_b"}) {
            CharacterEntity& character = Join(id);
            party.push_back(&character);
            auto spawn = std::make_shared<QARVO::EventDisp::OnActorSpawnParam>();
            spawn->Cache = cache;
            spawn->ActorEntity = &character;
            EventDispatcher::Instance().SendMessage(EventDpType::ActorSpawn, spawn);
        }
    }
    // Steps until the condition holds, at most `seconds` of play time.
    template <class Condition>
    bool StepUntil(Condition condition, float seconds) {
        // The condition is checked before each step, so one that already holds costs no play time,
        // and once more after the last step. The world moves before the auto player, both by
        // kStep.
        for (float played = 0; played < seconds; played += kStep) {
            if (condition()) return true;
            Step();
            autoPlay->Tick(kStep);
        }
        return condition();
    }

    std::unique_ptr<HeadlessAutoPlay> autoPlay;
    std::vector<CharacterEntity*> party;
    std::vector<std::string> uses;
    AutoSkillLog requests;
};

TEST_F(HeadlessAutoPlayTest, EveryCharacterPlaysAutomaticallyAndAChargedSkillIsUsedWhenTheAIAsks) {
    for (CharacterEntity* character : party) EXPECT_TRUE(character->IsAutoPlay) << character->Id;
    ASSERT_TRUE(StepUntil([&] { return !uses.empty(); }, 5)) << "awaited a skill use";
    ASSERT_EQ(requests.requests.size(), 1u);
    // Either character may be the one the AI asks for first, so the expected use is built from the
    // logged request.
    const auto& [id, slot] = requests.requests[0];
    EXPECT_EQ(uses, std::vector<std::string>{id + " Skill_1"});
    CharacterEntity* user = party[0]->Id == id ? party[0] : party[1];
    EXPECT_FALSE(Skills(*user).IsComplete(1)) << "the skill's charge is spent";
}

TEST_F(HeadlessAutoPlayTest, AnUltimateClosesTheCutInGateForEverySlotUntilItsWaitHasPassed) {
    // With both Skill_1 charges spent, only the ultimates are left to use.
    for (CharacterEntity* character : party) Skills(*character).ActiveSkill(1);
    ASSERT_TRUE(StepUntil([&] { return !uses.empty(); }, 5)) << "awaited an ultimate";
    EXPECT_EQ(uses.back().substr(uses.back().size() - 7), "Skill_2");
    // The other character's ultimate is still charged, so a refusal points to the gate and not to
    // a missing charge.
    const SkillSlotKey other{uses.back().substr(0, 3) == "c_a" ? "c_b" : "c_a", ActionType::Skill_2};
    EXPECT_FALSE(autoPlay->Slots().CanUseSkill(other)) << "the gate is closed right after a cut-in";
    EXPECT_TRUE(StepUntil([&] { return autoPlay->Slots().CanUseSkill(other); }, 1)) << "awaited the gate opening";
}

struct FeverCase {
    std::vector<EventDpType> events;
    // Whether the first use should carry the fever flag.
    bool answered;
};

class HeadlessFeverTest : public HeadlessAutoPlayTest, public testing::WithParamInterface<FeverCase> {};

TEST_P(HeadlessFeverTest, TheUseOfTheSlotCarryingThePromptAnswersIt) {
    // Only c_a's skill can be used, so the prompt goes on it.
    Skills(*party[0]).ActiveSkill(2);
    Skills(*party[1]).ActiveSkill(1);
    Skills(*party[1]).ActiveSkill(2);
    for (EventDpType type : GetParam().events) {
        // Fever time ending is the one event here that carries a value.
        EventDispatcher::Instance().SendMessage(type, type == EventDpType::FeverSkillAllCharge ? QARVO::EventDisp::EventPacket(false)
                                                                                                : QARVO::EventDisp::EventPacket());
    }
    ASSERT_TRUE(StepUntil([&] { return !uses.empty(); }, 5)) << "awaited a skill use";
    EXPECT_EQ(uses[0], GetParam().answered ? "c_a Skill_1 fever" : "c_a Skill_1");
}

// A ready message alone leaves a prompt to answer. A reset or an all-charge message after it takes
// the prompt back, and the use is then a plain one.
INSTANTIATE_TEST_SUITE_P(Prompts, HeadlessFeverTest,
                         testing::Values(FeverCase{{}, false}, FeverCase{{EventDpType::FeverSkillReady}, true},
                                         FeverCase{{EventDpType::FeverSkillReady, EventDpType::FeverSkillReset}, false},
                                         FeverCase{{EventDpType::FeverSkillReady, EventDpType::FeverSkillAllCharge}, false}));

}  // namespace
