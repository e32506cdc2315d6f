/*
 * Tests how the cut-in panel treats its gate, the static flag CutScenePanel::IsReady, and the wait
 * time that fever messages change. The panel is instantiated from its template on a canvas of its
 * own, apart from the HUD's.
 */
#include <gtest/gtest.h>

#include "hud_fixture.h"

namespace {

class CutInTest : public HudTest {
protected:
    CutScenePanel& MakeCutIn() {
        platform::SceneObject& canvas = platform::CreateUiNode("CutInCanvas", nullptr).Owner();
        canvas.AddComponent<platform::Canvas>();
        return *platform::UiTemplates::Find("Battle/CutScenePanel")->Instantiate<CutScenePanel>(&canvas);
    }
};

TEST_F(CutInTest, AnUltimateWithoutALoadedCutInShowsNothingAndLeavesTheGateOpen) {
    BuildParty({"hero"});
    CutScenePanel& cutIn = MakeCutIn();
    panel->UltSkill("hero")->UseAction();
    // The flag is static and outlives the panel; the base set-up opens it again before each test.
    EXPECT_TRUE(CutScenePanel::IsReady);
    EXPECT_FALSE(cutIn.HasCutScene("hero")) << "no effect record of that name to load for later";
}

TEST_F(CutInTest, FeverTimeShortensTheGatesWaitAndItsEndRestoresIt) {
    CutScenePanel& cutIn = MakeCutIn();
    // The panel must exist before the message is sent, since it learns of fever time through the
    // dispatcher.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::FeverTimeStatusChanged, true);
    EXPECT_FLOAT_EQ(cutIn.WaitTime(), CutScenePanel::kFeverWaitTime);
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::FeverTimeStatusChanged, false);
    EXPECT_FLOAT_EQ(cutIn.WaitTime(), 0.3f);
}

}  // namespace
