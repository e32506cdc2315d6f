/*
 * Checks when a sound component on a scene object plays its effect, by putting a recording
 * function in place of the interface's sound hook and switching objects on and off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/support/battle_records_fixture.h"
#include "battle/view/effect/controller/sound_effect_player.h"
#include "data/battle_records/effects/effect_data.h"
#include "ui/ui_neighbours.h"

namespace {

using QARVO::Play::Effect::Controller::SoundEffectPlayer;

class SoundEffectPlayerTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        Add("EffectInfo", {{"Id", "UI_Click"}, {"FXKey", {{"Visual", ""}, {"Audio", "sfx_ui_click"}}}});
        Load();
        // The hooks are global. The old ones are kept and put back in TearDown, since the new one
        // captures this fixture and would point to a dead object in later tests.
        previous_ = UI::UiNeighbours::Installed();
        UI::UiNeighbours::Installed().PlayUISound = [this](const EffectData& effect) {
            played.push_back(effect.Id.value_or(""));
            return platform::Task<int32_t>::FromResult(1);
        };
    }
    void TearDown() override { UI::UiNeighbours::Installed() = previous_; }

    std::vector<std::string> played;

private:
    UI::UiNeighbours previous_;
};

TEST_F(SoundEffectPlayerTest, PlaysOnEveryActivationOfItsOwnObjectOnly) {
    platform::SceneObject& parent = platform::SceneObject::Create("Panel");
    platform::SceneObject& object = parent.CreateChild("Chime");
    // Switched off before the component is added, so the effect id is already set at the first
    // activation.
    object.SetActive(false);
    object.AddComponent<SoundEffectPlayer>().EffectId = "UI_Click";
    object.SetActive(true);
    EXPECT_EQ(played.size(), 1U) << "the first activation";
    // The child's own active flag stays on while its parent is toggled, so nothing plays.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(played.size(), 1U) << "only a parent came back";
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(played, (std::vector<std::string>{"UI_Click", "UI_Click"}));
}

}  // namespace
