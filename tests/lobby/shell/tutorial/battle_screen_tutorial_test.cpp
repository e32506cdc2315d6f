/*
 * Runs the skill tutorial against a battle screen made by BattleHud::Build(). The test marks the
 * earlier kinds as done, enters the lobby, builds the screen, announces a spawned hero and then
 * sends the loading message that brings up the step. Afterwards it destroys the screen and checks
 * that the tutorial side has let go of it.
 */
#include <gtest/gtest.h>

#include "battle/core/entities/character_entity.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/hud/hud_tutorial.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_manager.h"
#include "tutorial_fixture.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::View::GamePlayCharacter::HudTutorial;
using QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel;

class BattleScreenTutorial : public TutorialFixture {};

TEST_F(BattleScreenTutorial, TheSkillStepOnARealBattleScreenPointsAtItsSkillButtonAndStopsPlayTime) {
    // These three kinds come before the skill in the chain. They must be recorded before
    // EnterLobby() for the skill step to be next.
    for (TutorialType done : {TutorialType::FirstWorldDesc, TutorialType::InGameDesc, TutorialType::InGameTimerDesc}) {
        MyInfo::CompletedTutorials().push_back(done);
    }
    TutorialManager::SetBattleHud(nullptr);
    EnterLobby();

    // The battle scene builds its screen and spawns the party; then loading completes.
    QARVO::Play::View::BattleHud::Build(MakeRootCanvas("MainCanvas", 0).Owner());
    auto* panel = platform::GameLoop::Current().GetSceneManager().FindFirst<UIPlayMainPanel>();
    ASSERT_NE(panel, nullptr);
    // The spawn message carries a plain pointer to this local, so it has to live until the test is
    // over.
    CharacterEntity hero;
    hero.Id = "hero";
    auto spawned = std::make_shared<QARVO::EventDisp::OnActorSpawnParam>();
    spawned->ActorEntity = &hero;
    EventDispatcher::Instance().SendMessage(EventDpType::ActorSpawn, spawned);
    // Set before the message goes out, so that code reading the context while handling it already
    // finds game play.
    context_ = GameContextType::GamePlay;
    EventDispatcher::Instance().SendMessage(EventDpType::LoadingComplete, std::make_shared<QARVO::EventDisp::LoadingCompleteParam>());
    NextFrame();

    driver_->AdvanceSeconds(1);
    EXPECT_EQ(NarrationText(), Code(CodeLocale::Service_UI_Tutorial_InGameSkillUse_1));
    ASSERT_TRUE(TapStep());
    ASSERT_NE(panel->GetSkillElement(SkillType::Skill), nullptr);
    // Compares addresses: the raised object must be this panel's own skill button, not merely one
    // of the same name.
    EXPECT_EQ(canvas_->RaisedTarget(), &panel->GetSkillElement(SkillType::Skill)->Owner());
    EXPECT_TRUE(PlayTimeInfo::StopTime);

    // The screen goes with its scene, and so does the tutorials' hold on it.
    platform::Destroy(panel->Owner());
    // The pointers are checked after a frame has run. From here on panel must not be used.
    driver_->AdvanceFrames(1);
    EXPECT_EQ(TutorialManager::BattleHud(), nullptr);
    EXPECT_EQ(HudTutorial::Current(), nullptr);
}

}  // namespace
