/*
 * Checks the per-actor lists of shown effects and the throttle on repeated hits. Events are handed
 * straight to EffectControllerManager's handlers, and the outcome is read back through EffectsOf
 * and IsHitDuplicated. The manager's instance is fetched after the presentation has prepared its
 * effects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/support/combat_fixture.h"
#include "battle/view/manager/effect_controller_manager.h"
#include "battle/view/presentation/effect_battle_presentation.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::Manager::EffectControllerManager;

// The battle's effect events in a battle shown by the window's presentation.
class EffectListsTest : public CombatWorldTest {
protected:
    void AddRecords() override { Add("EffectInfo", {{"Id", "HitFx"}, {"Comment", ""}, {"FXKey", {{"Visual", "fx_hit"}, {"Audio", ""}}}}); }
    void SetUp() override {
        CombatWorldTest::SetUp();
        StaticInfo::Instance().GameLogicInfo->HitEffectDuplicateTime = 0.1f;
        presentation.PrepareEffects();
        effects = EffectControllerManager::Instance();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the pointer without checking it again.
        ASSERT_NE(effects, nullptr);
    }
    void Hit(ActorEntity& target) {
        auto param = std::make_shared<QARVO::EventDisp::ProjectileHitParam>();
        param->Entity = &target;
        param->Transform = target.GetTransform();
        param->EffectId = "HitFx";
        effects->ProjectileHit(param);
    }

    QARVO::Play::View::EffectBattlePresentation presentation;
    EffectControllerManager* effects = nullptr;
};

TEST_F(EffectListsTest, HitsOnOneTargetWithinTheLimitShowOneEffectAndOtherTargetsTheirOwn) {
    MonsterEntity* first = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    MonsterEntity* second = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    Hit(*first);
    // No frame runs between the hits, so this one falls within the 0.1 s limit and is dropped. The
    // throttle is kept per target, which is why the second monster still gets its effect.
    Hit(*first);
    Hit(*second);
    EXPECT_EQ(effects->EffectsOf(first).size(), 1u);
    EXPECT_EQ(effects->EffectsOf(second).size(), 1u);
}

TEST_F(EffectListsTest, TheThrottleCountsFromTheLastShownEffectAndLetsTheLimitThrough) {
    struct Case {
        float later;
        bool duplicated;
    };
    // With a limit of 0.1 s, a hit 0.05 s later is a duplicate and one at the limit itself is not.
    // A time before the recorded one also counts as a duplicate.
    const Case cases[] = {{0.0f, true}, {0.05f, true}, {-0.05f, true}, {0.1f, false}, {0.3f, false}};
    for (const Case& c : cases) {
        effects->SetHitTime(7, 1.0f);
        EXPECT_EQ(effects->IsHitDuplicated(7, 1.0f + c.later), c.duplicated) << c.later;
    }
    // Nothing was recorded for 8, so its first hit is let through.
    EXPECT_FALSE(effects->IsHitDuplicated(8, 1.0f));
}

TEST_F(EffectListsTest, ADeathForgetsTheActorsEffectsAndADeathWithoutEffectsDoesNothing) {
    MonsterEntity* grunt = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    ASSERT_NE(grunt, nullptr);
    auto dead = std::make_shared<QARVO::EventDisp::OnActorDeadParam>();
    dead->ActorEntity = grunt;
    effects->ActorDead(dead);
    EXPECT_TRUE(effects->EffectsOf(grunt).empty());
    Hit(*grunt);
    // Adds a second entry beside the hit's own, so that the removal below can be seen to take one
    // entry and leave the other.
    effects->AddEffectList(grunt, 0);
    ASSERT_EQ(effects->EffectsOf(grunt).size(), 2u);
    effects->RemoveEffectList(grunt, 0);
    EXPECT_EQ(effects->EffectsOf(grunt).size(), 1u);
    effects->ActorDead(dead);
    EXPECT_TRUE(effects->EffectsOf(grunt).empty());
}

}  // namespace
