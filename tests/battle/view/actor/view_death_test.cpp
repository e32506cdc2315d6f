/*
 * Checks when a dying actor and its hp bar leave the battle while EffectBattlePresentation is
 * attached. SetUp hands the presentation to the summon system as template source and to the alive
 * system as death handler before the first spawn, so actors are built on the view's templates.
 * Tests then call OnAliveDead directly and step the game loop by fixed ticks. An ordinary monster
 * is gone when the call returns, a boss stays for its direction time, and with no presentation set
 * the death takes a fixed number of frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/core/presentation/battle_presentation.h"
#include "battle/support/combat_fixture.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "battle/view/manager/effect_manager.h"
#include "battle/view/presentation/direction_controller_manager.h"
#include "battle/view/presentation/effect_battle_presentation.h"

namespace {

// A power of two is exact in binary, so 32 ticks add up to exactly 0.5 s and the boss test can
// name the tick on which the death ends.
constexpr double kTick = 1.0 / 64;

// A short battle shown by the window's presentation: actors on the view's templates, their hp bars
// from the router, deaths through the presentation.
class ViewDeathTest : public CombatWorldTest {
protected:
    void AddRecords() override {
        // The DirectionTime of 0.5 under Death is what the boss test waits out: 0.5 s at 1/64 s a
        // tick is 32 ticks.
        Add("MonsterInfo", {{"Id", "chief"},
                            {"MaxHp", 500},
                            {"Type", 3},
                            {"MoveInfo", {{"MoveSpeed", 0}}},
                            {"ActorEffectInfo", {{"Scale", 1}, {"Death", {{"DirectionTime", 0.5}, {"Elements", {{{"T", 0}, {"EffectId", "MN_Boss_Fall"}}}}}}}}});
    }
    void SetUp() override {
        CombatWorldTest::SetUp();
        // Effects, template source and presentation have to be in place before SpawnCharacter
        // below, or the character would be spawned without the view's template and the bar lookups
        // would have nothing to find.
        presentation.PrepareEffects();
        cache->SummonSystem()->SetTemplateSource(presentation.ActorTemplates());
        cache->AliveSystem()->SetPresentation(&presentation);
        character = SpawnCharacter("duelist", SpawnPosType::Zero);
        ASSERT_NE(character, nullptr);
    }
    void TearDown() override {
        // The engine time scale is static state that outlives the fixture, so it is put back here
        // before the next test counts ticks.
        PlayTimeInfo::ResetEngineTimeScale();
        CombatWorldTest::TearDown();
    }
    // Spawns a monster that stays put. The result is null when the spawn fails, so callers assert
    // it before use.
    MonsterEntity* Standing(const std::string& id) {
        MonsterEntity* monster = SpawnMonster(id, SpawnPosType::ThreeQuarter, false);
        if (monster != nullptr) SetStat(*monster, StatusType::MoveSpeed, 0);
        return monster;
    }
    // Finds the bar through the router's controller for the actor. Null means the actor has no
    // controller or its controller holds no bar.
    static QARVO::Play::Actor::WorldHpBar* BarOf(const ActorEntity& actor) {
        auto* controller = QARVO::Play::Manager::DirectionControllerManager::ControllerOf(&actor);
        return controller != nullptr ? controller->Direction().HpBar : nullptr;
    }
    static void Ticks(int count) { platform::GameLoop::Current().RunFrames(count, kTick); }

    QARVO::Play::View::EffectBattlePresentation presentation;
    CharacterEntity* character = nullptr;
};

TEST_F(ViewDeathTest, SpawnedActorsGetTheirBarsAndABossBarStaysShown) {
    MonsterEntity* grunt = Standing("grunt");
    MonsterEntity* chief = Standing("chief");
    ASSERT_TRUE(grunt != nullptr && chief != nullptr);
    // The casts give the braced list one element type; a character and two monsters would not
    // deduce to a common one.
    for (const ActorEntity* actor : {static_cast<const ActorEntity*>(character), static_cast<const ActorEntity*>(grunt),
                                     static_cast<const ActorEntity*>(chief)}) {
        ASSERT_NE(BarOf(*actor), nullptr) << actor->Id;
    }
    EXPECT_FLOAT_EQ(BarOf(*chief)->Alpha(), 1);
    EXPECT_FLOAT_EQ(BarOf(*chief)->Group().LocalScale().x, 1.5f);
    // Unlike the boss bar, an unhurt ordinary monster's bar exists but is fully transparent.
    EXPECT_FLOAT_EQ(BarOf(*grunt)->Alpha(), 0);
    EXPECT_FLOAT_EQ(BarOf(*character)->Group().LocalScale().x, 1.5f);
    // 400 ticks are 6.25 s, long enough to show that the boss bar does not fade with time.
    Ticks(400);
    EXPECT_FLOAT_EQ(BarOf(*chief)->Alpha(), 1);
}

TEST_F(ViewDeathTest, AnOrdinaryMonsterLeavesInTheCallThatStartsItsDeath) {
    MonsterEntity* grunt = Standing("grunt");
    ASSERT_NE(grunt, nullptr);
    // Bar and serial are fetched while the grunt is alive, because after the death call its
    // pointer must not be used and the checks go by serial.
    QARVO::Play::Actor::WorldHpBar* bar = BarOf(*grunt);
    ASSERT_NE(bar, nullptr);
    const int32_t serial = grunt->Serial();
    // The log starts after the spawn, so the three lines counted below come from the death alone.
    CombatEventLog events;
    cache->AliveSystem()->OnAliveDead(*grunt, nullptr, nullptr, FinishReasonType::Attacked);
    // Returned, announced and removed within the call.
    EXPECT_FALSE(cache->ActorSystem()->Exist(serial));
    ASSERT_EQ(events.lines.size(), 3u) << events.Text();
    EXPECT_NE(events.lines[0].find("TryActorDead grunt"), std::string::npos);
    // The leading space matters: "TryActorDead grunt" also contains "ActorDead grunt", so without
    // it the wrong line could match.
    EXPECT_NE(events.lines[1].find(" ActorDead grunt"), std::string::npos);
    EXPECT_NE(events.lines[2].find("ActorRemove grunt"), std::string::npos);
    // The three in one frame.
    EXPECT_EQ(events.lines[0].substr(0, 4), events.lines[2].substr(0, 4));
    EXPECT_FALSE(cache->ActorSystem()->Exist(serial));
    // A returned bar drops its target and is switched off, so it no longer follows the removed
    // monster.
    EXPECT_EQ(bar->Target(), nullptr);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
}

TEST_F(ViewDeathTest, ABossLeavesWhenItsDeathSequenceHasPlayedOut) {
    MonsterEntity* chief = Standing("chief");
    ASSERT_NE(chief, nullptr);
    const int32_t chiefSerial = chief->Serial();
    QARVO::Play::Actor::WorldHpBar* bar = BarOf(*chief);
    ASSERT_NE(bar, nullptr);
    CombatEventLog events;
    cache->AliveSystem()->OnAliveDead(*chief, nullptr, nullptr, FinishReasonType::Attacked);
    ASSERT_NE(events.Text().find("TryActorDead chief"), std::string::npos) << events.Text();
    // The bar went back as the death began; the boss stays for half a second of play time.
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    EXPECT_TRUE(cache->ActorSystem()->Exist(chiefSerial));
    // 31 ticks are about 0.484 s, one tick short of the 0.5 s direction time, so the boss must
    // still exist.
    Ticks(31);
    EXPECT_TRUE(cache->ActorSystem()->Exist(chiefSerial));
    // Again the leading space keeps the earlier TryActorDead line, which is already in the log,
    // from matching.
    EXPECT_EQ(events.Text().find(" ActorDead chief"), std::string::npos);
    Ticks(1);
    EXPECT_FALSE(cache->ActorSystem()->Exist(chiefSerial));
    EXPECT_NE(events.Text().find(" ActorDead chief reason=Attacked"), std::string::npos) << events.Text();
}

TEST_F(ViewDeathTest, TheHeadlessPresentationTakesItsFixedFramesForTheSameDeath) {
    // Replaces the presentation set in SetUp with none; the grunt is still spawned from the view's
    // templates.
    cache->AliveSystem()->SetPresentation(nullptr);
    MonsterEntity* grunt = Standing("grunt");
    ASSERT_NE(grunt, nullptr);
    const int32_t serial = grunt->Serial();
    cache->AliveSystem()->OnAliveDead(*grunt, nullptr, nullptr, FinishReasonType::Attacked);
    // Stopping one frame short and then running one more pins the removal to exactly kDeathFrames.
    Ticks(QARVO::Play::IBattlePresentation::kDeathFrames - 1);
    EXPECT_TRUE(cache->ActorSystem()->Exist(serial));
    Ticks(1);
    EXPECT_FALSE(cache->ActorSystem()->Exist(serial));
}

}  // namespace
