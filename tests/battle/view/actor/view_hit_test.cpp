/*
 * Checks what the view shows for hits, heals and super armour, and how the router hands out hp
 * bars. Blow builds a damage report and gives it straight to the monster's view controller, so no
 * attack has to be simulated; the results are read from the damage number panel, the controller's
 * property block and its bar. Tests that need a changed armour value write it on the alive
 * component before the blow, and frames are run where an effect needs time to show or fade. The
 * router tests call DirectionControllerManager directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/support/combat_fixture.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/hud_world/damage_font.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "battle/view/presentation/direction_controller_manager.h"
#include "battle/view/presentation/effect_battle_presentation.h"

namespace {

using QARVO::Play::Actor::ViewMonsterController;
using QARVO::Play::View::DamageFontPanel;

// Hits on a monster shown by the window's presentation.
class ViewHitTest : public CombatWorldTest {
protected:
    // A brute has 5 points of super armour and does not move, so the armour test starts with the
    // outline on.
    void AddRecords() override { Add("MonsterInfo", {{"Id", "brute"}, {"MaxHp", 100}, {"SuperArmor", 5}, {"MoveInfo", {{"MoveSpeed", 0}}}}); }
    void SetUp() override {
        CombatWorldTest::SetUp();
        presentation.PrepareEffects();
        cache->SummonSystem()->SetTemplateSource(presentation.ActorTemplates());
        cache->AliveSystem()->SetPresentation(&presentation);
        Frames(1);
    }
    // Null when the monster's controller is not the view's kind, which would mean the view's
    // template was not used; tests assert this before calling Blow.
    ViewMonsterController* ControllerOf(MonsterEntity& monster) { return dynamic_cast<ViewMonsterController*>(monster.Controller); }
    // The monster takes the blow's report as the battle sends it.
    void Blow(MonsterEntity& monster, float damage, float superArmorDamage, AttackAttribute attribute) {
        QARVO::EventDisp::GotDamageParam param;
        param.Defender = &monster;
        param.AttackAttribute = attribute;
        param.Damage = damage;
        param.SuperArmorDamage = superArmorDamage;
        param.DefenderComponent = &Alive(monster);
        ControllerOf(monster)->GotDamage(param);
    }
    // Reads the newest number on the panel. The list must not be empty, so call it after a Blow.
    static const QARVO::Play::View::DamageFont& LastNumber() { return *DamageFontPanel::Instance()->Showing().back(); }

    QARVO::Play::View::EffectBattlePresentation presentation;
};

TEST_F(ViewHitTest, ABlockedHitShowsADefendNumberAndNoFlashAndACriticalOneItsOwnKind) {
    MonsterEntity* grunt = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    ASSERT_TRUE(grunt != nullptr && ControllerOf(*grunt) != nullptr);
    // Zero damage with zero armour damage is the blocked case: it still shows "0", in a colour
    // whose red is 150/255, about 0.59.
    Blow(*grunt, 0, 0, AttackAttribute::Normal);
    EXPECT_EQ(LastNumber().Text(), "0");
    EXPECT_FLOAT_EQ(LastNumber().TextColor().r, 150 / 255.0f);
    // A frame is run first so that a flash, had one begun, would have reached the property block.
    Frames(1);
    EXPECT_FLOAT_EQ(ControllerOf(*grunt)->PropertyBlock().HitEffectBlend, 0);
    // 12.9 separates truncation from rounding: the number must read "12", while rounding would
    // give "13".
    Blow(*grunt, 12.9f, 0, AttackAttribute::Critical);
    EXPECT_EQ(LastNumber().Text(), "12");
    EXPECT_FLOAT_EQ(LastNumber().TextScale(), 1.2f);
    Frames(2);
    EXPECT_GT(ControllerOf(*grunt)->PropertyBlock().HitEffectBlend, 0);
    // 30 more frames let the flash run out, so the blend must be back at exactly 0.
    Frames(30);
    EXPECT_FLOAT_EQ(ControllerOf(*grunt)->PropertyBlock().HitEffectBlend, 0);
}

TEST_F(ViewHitTest, SuperArmourShowsItsGaugeAndLosesItsOutlineWhenItBreaks) {
    MonsterEntity* brute = SpawnMonster("brute", SpawnPosType::ThreeQuarter, false);
    ASSERT_TRUE(brute != nullptr && ControllerOf(*brute) != nullptr);
    ViewMonsterController& controller = *ControllerOf(*brute);
    ASSERT_TRUE(controller.IsSuperArmor());
    EXPECT_FLOAT_EQ(controller.PropertyBlock().OutlineColor.r, 1);
    // The value is set by hand to match the blow that follows: 5 points less 3 leaves 2, so the
    // armour holds and the gauge appears.
    Alive(*brute).SuperArmor = 2;
    Blow(*brute, 0, 3, AttackAttribute::Normal);
    EXPECT_TRUE(controller.Bar()->SuperArmorShown());
    EXPECT_TRUE(controller.IsSuperArmor());
    // With the armour at 0, the next blow is the one that makes the controller drop its armour
    // state, outline and gauge together.
    Alive(*brute).SuperArmor = 0;
    Frames(1);
    Blow(*brute, 10, 0, AttackAttribute::Normal);
    EXPECT_FALSE(controller.IsSuperArmor());
    EXPECT_FLOAT_EQ(controller.PropertyBlock().OutlineColor.r, 0);
    EXPECT_FALSE(controller.Bar()->SuperArmorShown());
}

TEST_F(ViewHitTest, AHealForARemovedActorShowsNothing) {
    MonsterEntity* grunt = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    ASSERT_NE(grunt, nullptr);
    auto* router = QARVO::Play::Manager::DirectionControllerManager::Instance();
    ASSERT_NE(router, nullptr);
    auto removed = std::make_shared<QARVO::EventDisp::OnActorParam>();
    removed->ActorEntity = grunt;
    // The removal goes to the router alone. The grunt still exists in the battle, so the heal
    // carries a valid pointer and what is tested is the router's own record of actors.
    router->ActorRemove(removed);
    auto heal = std::make_shared<QARVO::EventDisp::OnHealParam>();
    heal->TargetActor = grunt;
    heal->Amount = 5;
    heal->HpRatio = 1;
    // Comparing with the count before the heal keeps the test independent of numbers already on
    // the panel.
    const size_t before = DamageFontPanel::Instance()->Showing().size();
    router->Heal(heal);
    EXPECT_EQ(DamageFontPanel::Instance()->Showing().size(), before);
}

TEST_F(ViewHitTest, TheBarPoolGrowsByFiveOnceItsReservedBarsAreInUse) {
    auto* router = QARVO::Play::Manager::DirectionControllerManager::Instance();
    ASSERT_NE(router, nullptr);
    // Returning null must be harmless and must not add to the bars made.
    router->ReturnHpBar(nullptr);
    std::vector<QARVO::Play::Actor::WorldHpBar*> taken;
    while (router->BarsMade() == QARVO::Play::Manager::DirectionControllerManager::kReservedBars) taken.push_back(router->TakeHpBar());
    // The loop ends with the first take that changes BarsMade. Growth by five to 35 means 30 bars
    // were reserved, so the last one taken is the first of the new batch, named "31".
    EXPECT_EQ(router->BarsMade(), 35);
    EXPECT_EQ(taken.back()->Owner().Name(), "31");
}

}  // namespace
