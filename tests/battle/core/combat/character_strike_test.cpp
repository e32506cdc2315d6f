#include <gtest/gtest.h>

#include "battle/core/systems/trigger_system.h"
#include "battle/support/combat_fixture.h"

namespace {

// The contacts are put to the trigger system by hand, once a frame, as a touching pair's stay
// contacts would come; the actors stand far apart on the line.
class CharacterStrikeTest : public CombatWorldTest {
protected:
    void AddRecords() override {
        Add("CharacterInfo", {{"Id", "brawler"}, {"Hp", 100}, {"Damage", 1}, {"AttackSpeed", 10}, {"TriggerRule", 2}, {"CoolTimeFullStack", 3},
                              {"TriggerCoolTime", 2}, {"MoveInfo", {{"MoveSpeed", 0}}}});
    }
    MonsterEntity* Target(SpawnPosType position) {
        MonsterEntity* monster = SpawnMonster("grunt", position, false);
        if (monster == nullptr) return nullptr;
        SetStat(*monster, StatusType::MoveSpeed, 0);
        SetStat(*monster, StatusType::MaxHp, 1000);
        return monster;
    }
    float Taken(const MonsterEntity& monster) const { return 1000 - Alive(monster).Hp; }
};

TEST_F(CharacterStrikeTest, UnderTheCoolTimeRuleAFullStackOfStrikesWaitsOutTheCoolTime) {
    CharacterEntity* brawler = SpawnCharacter("brawler", SpawnPosType::Zero);
    MonsterEntity* monster = Target(SpawnPosType::ThreeQuarter);
    ASSERT_TRUE(brawler != nullptr && monster != nullptr);
    auto& triggers = *cache->TriggerSystem();
    const auto stayFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            triggers.OnContactStay(brawler, monster);
            Frames(1);
        }
    };
    // Attack speed 10 allows a strike every 0.1 s; three strikes fill the stack, then 2 s of waiting.
    stayFor(60);
    EXPECT_FLOAT_EQ(Taken(*monster), 3);
    stayFor(60);
    EXPECT_FLOAT_EQ(Taken(*monster), 3);
    stayFor(90);
    EXPECT_FLOAT_EQ(Taken(*monster), 6);
}

TEST_F(CharacterStrikeTest, AWalkingCharacterKeepsToItsTargetUntilThatOneLeaves) {
    CharacterEntity* duelist = SpawnCharacter("duelist", SpawnPosType::Zero);
    MonsterEntity* first = Target(SpawnPosType::TwoQuarter);
    MonsterEntity* second = Target(SpawnPosType::ThreeQuarter);
    ASSERT_TRUE(duelist != nullptr && first != nullptr && second != nullptr);
    auto& triggers = *cache->TriggerSystem();
    for (int frame = 0; frame < 60; ++frame) {
        triggers.OnContactStay(duelist, first);
        triggers.OnContactStay(duelist, second);
        Frames(1);
    }
    // Attack speed 2: a strike on contact and one each half second after.
    EXPECT_FLOAT_EQ(Taken(*first), 20);
    EXPECT_FLOAT_EQ(Taken(*second), 0);
    triggers.OnContactEnd(duelist, first);
    triggers.OnContactStay(duelist, second);
    EXPECT_FLOAT_EQ(Taken(*second), 10);
}

}  // namespace
