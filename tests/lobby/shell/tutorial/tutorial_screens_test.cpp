/*
 * Compares two tutorial screens with stored pictures, one reached by entering the lobby, one by
 * loading a battle.
 */
#include <gtest/gtest.h>

#include "tutorial_fixture.h"

namespace {

class TutorialScreens : public TutorialFixture {
protected:
    // Lets texts finish typing; ExpectScreen waits for the pictures being read.
    void Settle() {
        for (int frame = 0; frame < 90; ++frame) NextFrame();
    }
};

TEST_F(TutorialScreens, TheWorldStoryFillsTheScreen) {
    MakeBackdrop();
    EnterLobby();
    Settle();
    ExpectScreen("world_story_narration");
}

TEST_F(TutorialScreens, TheSkillStepPointsAtTheSkillButton) {
    MakeBackdrop();
    // Written straight into the store; Restart carries the names into the cache, so the battle
    // starts with them completed.
    records_.main = {"FirstWorldDesc", "InGameDesc", "InGameTimerDesc"};
    Restart();
    TutorialManager::SetCurTutorial(false);
    LoadBattle("Chapter_1");
    ASSERT_TRUE(TapStep());
    Settle();
    ExpectScreen("skill_pointer_step");
}

}  // namespace
