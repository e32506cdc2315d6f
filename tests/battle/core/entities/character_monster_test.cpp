/*
 * Spawns characters and monsters in a walker world with a looping map and checks what each one
 * receives: colliders, trigger bridge, stats. The character's bridge is switched by automatic
 * play, and one test lets a platform frame run so that a real contact passes through it. The
 * monster test ends with the return path, removing components before OnReturn and then looking for
 * cleared fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"

namespace {

class CharacterMonsterTest : public WalkerWorldTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because cache is used right after it; the map is passed by
        // address, so it is a fixture member and lives through the whole test body.
        WalkerWorldTest::SetUp();
        cache->MapSystem()->SetData(&map);
    }
    MapData map = MapFixtures::Looping();
};

TEST_F(CharacterMonsterTest, ACharacterTakesItsBodyColliderAndABridgeThatFollowsAutomaticPlay) {
    CharacterEntity hero;
    SpawnCharacter(hero, 0);
    EXPECT_EQ(hero.Team(), TeamType::Gorix);
    ASSERT_NE(hero.CharacterInfo, nullptr);
    ASSERT_NE(hero.Collider, nullptr);
    EXPECT_EQ(hero.CenterCollider, nullptr);
    ASSERT_NE(hero.TriggerDelegate(), nullptr);
    EXPECT_EQ(&hero.TriggerDelegate()->platform::Component::Owner(), &hero.Collider->Owner()) << "the bridge sits on the body collider's object";
    EXPECT_FALSE(hero.TriggerDelegate()->Enabled());
    hero.SetAutoPlay(true);
    EXPECT_TRUE(hero.TriggerDelegate()->Enabled());
    hero.SetAutoPlay(false);
    EXPECT_FALSE(hero.TriggerDelegate()->Enabled());
    hero.SetScale(1.1f);
    EXPECT_FLOAT_EQ(hero.ModelTrans()->LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(cache->StatusSystem()->GetComponent(hero)->GetFloat(StatusType::MoveSpeed), 3);
}

TEST_F(CharacterMonsterTest, ContactsReachADisabledCharacterBridge) {
    CharacterEntity hero;
    SpawnCharacter(hero, 0);
    MonsterEntity grunt;
    SpawnMonster(grunt, 2, 0);
    std::vector<int32_t> met;
    hero.TriggerDelegate()->Init(&hero, [&](auto*, auto* other) { met.push_back(other != nullptr ? other->Serial() : -1); }, {}, {});
    // A monster's TriggerDelegate() is null, so a bridge is put by hand on its body's object; the
    // hero's bridge names the monster through it, and without it the callback would record -1.
    grunt.RuntixObject()->GetComponent<TestWalkerController<MonsterController>>()->body->Owner().AddComponent<TriggerDelegate>().Init(
        &grunt, {}, {}, {});
    ASSERT_FALSE(hero.TriggerDelegate()->Enabled());
    platform::GameLoop::Current().RunFrames(1, 0.02);
    // A disabled bridge still hears contacts, and one frame brings exactly one enter with serial
    // 2.
    EXPECT_EQ(met, (std::vector<int32_t>{2}));
}

TEST_F(CharacterMonsterTest, AMonsterHasFiveStatsFromItsRecordAndFallsBackToItsBodyForTheCentre) {
    MonsterEntity grunt;
    SpawnMonster(grunt, 2, 0);
    EXPECT_EQ(grunt.Team(), TeamType::Monster);
    EXPECT_EQ(grunt.CenterCollider, grunt.Collider);
    EXPECT_EQ(grunt.TriggerDelegate(), nullptr) << "looked up on the object itself";
    const StatusComponent& stats = *cache->StatusSystem()->GetComponent(grunt);
    EXPECT_FLOAT_EQ(stats.GetFloat(StatusType::MaxHp), 10);
    EXPECT_FLOAT_EQ(stats.GetFloat(StatusType::MoveSpeed), 2);
    EXPECT_TRUE(stats.Exist(StatusType::Armor));
    EXPECT_TRUE(stats.Exist(StatusType::SuperArmor));
    EXPECT_FALSE(stats.Exist(StatusType::CriticalProbability));
    EXPECT_FALSE(grunt.IsDeathrattleSummon());
    // Suicide is set first so that the return has a flag to clear.
    grunt.SetSuicide(true);
    monsterType->RemoveComponents(grunt);
    grunt.OnReturn();
    EXPECT_EQ(grunt.MonsterInfo, nullptr);
    EXPECT_FALSE(grunt.IsSuicide);
    EXPECT_EQ(grunt.Collider, nullptr);
}

}  // namespace
