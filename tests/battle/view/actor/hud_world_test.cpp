/*
 * Checks the health bar over an actor and the damage numbers that rise from it. The fixture starts
 * play time, creates the number panel and a target transform, and builds one bar on that target;
 * tests change the bar or ask the panel for numbers, then step the loop. Bars and numbers depend
 * on frames passing, so the order of calls and steps decides what is seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/hud_world/damage_font.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::Actor::WorldHpBar;
using QARVO::Play::View::DamageFont;
using QARVO::Play::View::DamageFontPanel;

class HudWorldTest : public ::testing::Test {
protected:
    HudWorldTest() {
        PlayTimeInfo::Play();
        panel = &platform::SceneObject::Create("DamageFontPanel").AddComponent<DamageFontPanel>();
        target = &platform::SceneObject::Create("model").GetTransform();
        // The target has to be set by now, because MakeBar hands it to the bar.
        bar = MakeBar("bar");
    }
    ~HudWorldTest() override { PlayTimeInfo::Stop(); }
    WorldHpBar* MakeBar(const std::string& name) {
        auto& made = platform::SceneObject::Create(name).AddComponent<WorldHpBar>();
        made.Build();
        made.SetData(target, false, false);
        return &made;
    }
    // A frame of 1/64 s is exact in binary, so the steps add up without rounding. The cast drops a
    // part frame: 1.1 s is 70.4 frames and runs 70, or 1.094 s.
    static void Seconds(double seconds) { platform::GameLoop::Current().RunFrames(static_cast<int>(seconds * 64), 1.0 / 64); }

    platform::GameLoop loop;
    DamageFontPanel* panel = nullptr;
    platform::Transform* target = nullptr;
    WorldHpBar* bar = nullptr;
};

TEST_F(HudWorldTest, AHitBarCatchesUpInTwoSecondsAndHidesAfterThree) {
    bar->SetHp(0.5f, true);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    Seconds(2.0);
    EXPECT_NEAR(bar->Back(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    // Brings the total to about 3.09 s, just past the three seconds after which the bar hides.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0);
}

TEST_F(HudWorldTest, StoppedPlayTimeFreezesTheBar) {
    bar->SetHp(0.2f, true);
    PlayTimeInfo::Stop();
    Seconds(5);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    // The trailing part starts full and has not moved towards 0.2, although 320 frames have run.
    EXPECT_FLOAT_EQ(bar->Back(), 1);
}

TEST_F(HudWorldTest, SuperArmourShowsItsGaugeUntilTheHpIsShownAgain) {
    bar->SetSuperArmor(0.4f);
    EXPECT_TRUE(bar->SuperArmorShown());
    EXPECT_FLOAT_EQ(bar->SuperArmorFill(), 0.4f);
    bar->SetHp(0.9f, true);
    EXPECT_FALSE(bar->SuperArmorShown());
}

TEST_F(HudWorldTest, NumbersShowTheirKindAndOnePerBarPerFrame) {
    struct Case {
        DamageFontType type;
        int64_t value;
        const char* text;
        float scale;
        platform::Color color;
    };
    const Case cases[] = {
        {DamageFontType::CriticalDamage, 1234, "1234", 1.2f, {1, 34 / 255.0f, 65 / 255.0f, 1}},
        {DamageFontType::Heal, 50, "+50", 1, {168 / 255.0f, 1, 44 / 255.0f, 1}},
        {DamageFontType::Defend, 0, "0", 1, {150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1}},
        {DamageFontType::SuperArmorHeal, 7, "+7", 1.2f, {1, 0, 1, 1}},
        {DamageFontType::CharacterHitDamage, 88, "88", 2, {220 / 255.0f, 130 / 255.0f, 1, 1}},
    };
    for (const Case& c : cases) {
        const size_t before = panel->Showing().size();
        panel->Show(*bar, c.value, c.type);
        // A second number for the same bar in the same frame is dropped, so the list grows by one
        // and the text stays that of the first value.
        panel->Show(*bar, c.value + 1, c.type);
        ASSERT_EQ(panel->Showing().size(), before + 1) << c.text;
        const DamageFont& font = *panel->Showing().back();
        EXPECT_EQ(font.Text(), c.text);
        EXPECT_FLOAT_EQ(font.TextScale(), c.scale);
        // Green alone tells the cases apart, as its five expected values all differ.
        EXPECT_FLOAT_EQ(font.TextColor().g, c.color.g) << c.text;
        EXPECT_GE(font.EndOffset().y, 0.1f);
        EXPECT_LE(font.EndOffset().y, 0.6f);
        EXPECT_LE(std::abs(font.EndOffset().x), 0.5f);
        EXPECT_EQ(font.VertexGradient(), c.type == DamageFontType::CharacterHitDamage);
        // Lets one frame pass so that the same bar may show the next case's number.
        Seconds(1.0 / 64);
    }
}

TEST_F(HudWorldTest, TheOldestNumberGivesWayAndNumbersEndAfterTheirTime) {
    const int32_t most = panel->MaxCount();
    // Runs one past the limit, with a bar for each number because a bar shows only one per frame.
    // Number 0 is pushed out, which leaves "1" at the front, where the oldest stands.
    for (int32_t i = 0; i <= most; ++i) {
        WorldHpBar* other = MakeBar("bar " + std::to_string(i));
        panel->Show(*other, i, DamageFontType::NormalDamage);
    }
    ASSERT_EQ(static_cast<int32_t>(panel->Showing().size()), most);
    EXPECT_EQ(panel->Showing().front()->Text(), "1");
    Seconds(panel->FontEndTime() + 0.1);
    EXPECT_TRUE(panel->Showing().empty());
}

}  // namespace
