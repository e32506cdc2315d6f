/*
 * Checks that a character's idle effect is hidden while an action that skips attacks runs, and
 * shown again afterwards. The fixture links a character record to an effect record and a template
 * held in memory, then spawns the character under the window's presentation. The test waits for
 * the effect to play, steps an action by hand and samples the effect object's active flag after
 * each step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/actions/create_area_action.h"
#include "battle/support/combat_fixture.h"
#include "battle/view/effects/effect_fixture.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/effect/controller/visual_effect_controller.h"
#include "battle/view/manager/effect_manager.h"
#include "battle/view/presentation/direction_controller_manager.h"
#include "battle/view/presentation/effect_battle_presentation.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::Effect::Controller::VisualEffectController;

// A character shown by the window's presentation, with an idle effect that plays while it lives.
class IdleEffectTest : public CombatWorldTest {
protected:
    void AddRecords() override {
        Add("EffectInfo", {{"Id", "CH_Idle"}, {"Comment", ""}, {"FXKey", {{"Visual", "fx_idle"}, {"Audio", ""}}}});
        Add("CharacterInfo", {{"Id", "idler"},
                              {"Hp", 100},
                              {"MoveInfo", {{"MoveSpeed", 0}, {"EndRaceCount", 9}}},
                              {"ActorEffectInfo", {{"Scale", 1}, {"Alive", {{"Elements", {{{"T", 0}, {"EffectId", "CH_Idle"}}}}}}}}});
    }
    void SetUp() override {
        CombatWorldTest::SetUp();
        auto templates = std::make_shared<effect_test::MemoryTemplateSource>();
        templates->Add(QARVO::Asset::LabelType::effect, "fx_idle", effect_test::VisualTemplate("fx_idle", {{"Loop", true}}, {0}));
        QARVO::Play::Manager::EffectManager::Instance().SetTemplateSource(templates);
        presentation.PrepareEffects();
        // The presentation's actor templates must be in place before the character is spawned,
        // since the spawn is what builds its model.
        cache->SummonSystem()->SetTemplateSource(presentation.ActorTemplates());
        character = SpawnCharacter("idler", SpawnPosType::Zero);
        ASSERT_NE(character, nullptr);
    }
    // The idle effect's controller, once it plays; waits for it a few seconds of frames at most.
    VisualEffectController* IdleEffect() const {
        auto* controller = QARVO::Play::Manager::DirectionControllerManager::ControllerOf(character);
        if (controller == nullptr) return nullptr;
        for (int frame = 0; frame < 600; ++frame) {
            const int32_t serial = controller->Direction().AliveEffectSerial;
            // A serial of 0 or less means that no effect has started, and a positive one may not
            // have its controller yet. Both cases wait another frame, up to 600, after which the
            // result is null.
            auto* effect = serial > 0 ? QARVO::Play::Manager::EffectManager::Instance().GetController<VisualEffectController>(serial) : nullptr;
            if (effect != nullptr) return effect;
            Frames(1);
        }
        return nullptr;
    }

    QARVO::Play::View::EffectBattlePresentation presentation;
    CharacterEntity* character = nullptr;
};

// An action that skips the character's attacks hides the idle effect from its start to its
// recovery; one that does not leaves it shown.
TEST_F(IdleEffectTest, AnActionThatSkipsAttacksHidesTheIdleEffectUntilItsRecovery) {
    VisualEffectController* idle = IdleEffect();
    ASSERT_NE(idle, nullptr) << "the idle effect never played";
    for (const bool skipAttack : {true, false}) {
        SCOPED_TRACE(skipAttack ? "skipping attacks" : "attacking");
        // The record is declared before the action that is given its address, so it outlives the
        // action within each pass.
        CreateAreaActionInfo info;
        info.SkipAttack = skipAttack;
        info.ActionStartTime = 0.1f;
        info.ActionActiveTime = 0.1f;
        info.ActionFinishTime = 0.1f;
        QARVO::Play::Action::CreateAreaAction action(0, info);
        action.Init(character,
                    std::make_shared<QARVO::Play::Action::ActionContext>(cache, cache->SerialSystem(), cache->EventSystem(),
                                                                         cache->SummonSystem(), cache->AreaSystem(), character),
                    &info, 1);
        action.Start(true);
        // The first sample is taken right after Start, before any update, so hiding that came a
        // step late would show up.
        std::vector<bool> shown{idle->Owner().ActiveSelf()};
        // The three times add up to 0.3 s, about 15 steps of 0.02 s. The bound of 100 steps keeps
        // an action that never finishes from looping for ever, and the assertion below reports it.
        for (int step = 0; step < 100 && action.State() != ActionStateType::Finish; ++step) {
            action.Update(0.02f);
            // The step that reaches Finish is not sampled, because the effect is shown again by
            // then and would spoil the comparison.
            if (action.State() != ActionStateType::Finish) shown.push_back(idle->Owner().ActiveSelf());
        }
        ASSERT_EQ(action.State(), ActionStateType::Finish);
        // Builds a list of the same length filled with the one expected value: hidden throughout
        // for an action that skips attacks, shown throughout for one that does not.
        EXPECT_EQ(shown, std::vector<bool>(shown.size(), !skipAttack));
        EXPECT_TRUE(idle->Owner().ActiveSelf());
    }
}

}  // namespace
