/*
 * Draws one staged battle frame offscreen and compares it with a stored golden picture. The
 * fixture starts play time and creates the damage number panel, and its helper puts an actor into
 * the scene together with an hp bar that follows the actor's transform. The test then runs the
 * loop, changes the bars, shows the numbers and draws the world straight away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/actor/view_actor_templates.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "support/golden_image.h"

namespace {

using QARVO::Asset::LabelType;
using QARVO::Play::Actor::WorldHpBar;

// A battle frame as the window shows it: actors on their rigs, their hp bars and a few numbers.
class BattleFrameTest : public ::testing::Test {
protected:
    BattleFrameTest() {
        PlayTimeInfo::Play();
        panel = &platform::SceneObject::Create("DamageFontPanel").AddComponent<QARVO::Play::View::DamageFontPanel>();
    }
    ~BattleFrameTest() override { PlayTimeInfo::Stop(); }

    // The actor's object at (x, y) with its bar; returns the bar.
    WorldHpBar& Place(LabelType label, const std::string& key, float x, float y, bool boss) {
        QARVO::Play::Actor::ViewActorTemplates templates;
        auto loaded = templates.Load(label, key);
        platform::SceneObject& object = loaded.Result()->Instantiate(platform::SceneObject::Create("actors"));
        object.GetTransform().SetPosition({x, y, 0});
        auto& bar = platform::SceneObject::Create("bar").AddComponent<WorldHpBar>();
        bar.Build();
        // The last argument tells characters from monsters, so the bars of Character_4 and
        // Character_2 get true and those of the wolf and the titan get false.
        bar.SetData(&object.GetTransform(), boss, label == LabelType::character);
        return bar;
    }

    // As a member, the loop is constructed before the constructor body creates the panel's object,
    // and it is still there when the destructor body stops play time.
    platform::GameLoop loop;
    QARVO::Play::View::DamageFontPanel* panel = nullptr;
};

TEST_F(BattleFrameTest, ActorsStandOnTheirRigsUnderTheirBarsAndNumbers) {
    WorldHpBar& ember = Place(LabelType::character, "Character_4", -2.3f, -0.6f, false);
    WorldHpBar& warden = Place(LabelType::character, "Character_2", -1.0f, -1.0f, false);
    WorldHpBar& wolf = Place(LabelType::monster, "Monster_mon_wolf", 0.7f, -0.5f, false);
    WorldHpBar& titan = Place(LabelType::monster, "Monster_mon_stone_titan", 2.3f, -0.9f, true);
    loop.RunFrames(2, 1.0 / 60);
    ember.SetHp(0.8f, true);
    warden.SetHp(0.45f, true);
    wolf.SetHp(0.3f, true);
    titan.SetSuperArmor(0.6f);
    // Twelve frames are 0.2 s for the bars to take up the new values. No frame may run between the
    // Show calls and the drawing, or the numbers would leave their starting places.
    loop.RunFrames(12, 1.0 / 60);
    // Numbers start at their bar: their random rise has not begun.
    panel->Show(warden, 120, DamageFontType::CharacterHitDamage);
    panel->Show(wolf, 1234, DamageFontType::CriticalDamage);
    panel->Show(titan, 0, DamageFontType::Defend);

    auto target = platform::RenderTarget::CreateOffscreen({480, 320});
    ASSERT_NE(target, nullptr);
    target->BeginFrame();
    target->Clear(platform::Color::FromBytes(58, 74, 60));
    platform::DrawWorld(*target, loop.GetSceneManager(), {{0, 0.9f}, 75});
    test_support::GoldenImage::Expect(*target, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "battle_frame.png");
}

}  // namespace
