/*
 * Checks the lobby's small stat widgets: the stat line with its preview, the grade option, the
 * level bar and the move speed text. Each test builds a little tree of scene objects by hand,
 * binds the parts to the widget, gives it data and reads back texts, colours and active states.
 * The stat value and the level bar move over time, so tests call Finish to run the game loop
 * before they read them. The fixture's text pointers belong to the stat line made last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/core/components/status_component.h"
#include "battle/core/stats/status.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "lobby/shell/common/grade_option_element.h"
#include "lobby/shell/common/level_info_element.h"
#include "lobby/shell/common/move_speed_element.h"
#include "lobby/shell/common/stat_element.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "player/db/character.h"
#include "player/helpers/status_type_helper.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/frames.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/qv_text.h"

namespace {

using namespace QARVO::Lobby::Common;
using QARVO::Model::DB::Character;


class StatWidgets : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;

    // Init takes the value first and the type second, the reverse of this helper's own order.
    static std::shared_ptr<Status> Stat(StatusType type, float value) {
        auto status = std::make_shared<Status>();
        status->Init(value, type);
        return status;
    }
    // Whole-number and float stats are added through separate calls. The type decides which one,
    // so callers can pass a float for either.
    static void Put(StatusComponent& set, StatusType type, float value) {
        if (StatusComponent::IsIntStatus(type)) {
            set.AddIntStatus(type, Stat(type, value));
        } else {
            set.AddFloatStatus(type, Stat(type, value));
        }
    }
    QvText& NewText(platform::SceneObject& parent, const char* name) { return parent.CreateChild(name).AddComponent<QvText>(); }

    // Builds and binds a whole stat line, then points name, value and next at its texts. A second
    // call moves those pointers to the new line, so read the old line first.
    StatElement& NewStatLine() {
        platform::SceneObject& line = platform::SceneObject::Create("Stat");
        platform::Image& icon = line.CreateChild("Icon").AddComponent<platform::Image>();
        StatElement& element = line.AddComponent<StatElement>();
        name = &NewText(line, "Name");
        value = &NewText(line, "Value");
        next = &NewText(line, "Next");
        element.Bind(nullptr, icon, *name, *value, *next);
        return element;
    }
    // Runs 40 frames, enough for the rolling value and the sliding bar to reach their end. Read
    // earlier, they may still be on the way.
    void Finish() { loop.RunFrames(40, kFrame); }

    // Declared after context_, so the log and the loop are built inside the fresh context and
    // destroyed before it.
    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    QvText* name = nullptr;
    QvText* value = nullptr;
    QvText* next = nullptr;
};

// A stored stat, the text it should end on, and whether it stands at its cap.
struct StatCase {
    const char* name;
    StatusType type;
    float stored;
    const char* shown;
    bool atCap;
};

TEST_F(StatWidgets, AStatLineRollsItsValueInTheStatsFormatAndTurnsGoldAtTheCap) {
    // The whole number is cut and not rounded: 1234.6 reads 1,234. A share is multiplied by 100,
    // so 0.25 reads 25%. A multiplier first loses its 1: 1.2 - 1 = 0.2, which reads 20%. Only the
    // last row stands at its cap and turns gold.
    const StatCase cases[] = {
        {"whole number", StatusType::AttackDamage, 1234.6f, "1,234", false},
        {"percent", StatusType::CriticalProbability, 0.25f, "25%", false},
        {"multiplier shown as its bonus", StatusType::ArmorCrash, 1.2f, "20%", false},
        {"cool-down at its cap", StatusType::CoolDownRate, 0.7f, "70%", true},
    };
    for (const StatCase& c : cases) {
        StatusComponent set;
        Put(set, c.type, c.stored);
        StatElement& line = NewStatLine();
        line.SetData(c.type, set);
        Finish();
        EXPECT_EQ(value->GetText(), c.shown) << c.name;
        EXPECT_EQ(value->GetColor(), c.atCap ? UI::ColorConstant::UniqueColor : UI::ColorConstant::White()) << c.name;
        // The locale key is compared instead of the text, so the check does not depend on a loaded
        // language.
        EXPECT_EQ(name->LocaleKey(), StatusTypeHelper::GetKey(c.type)) << c.name;
        // No next stat was given, so the preview must be off.
        EXPECT_FALSE(next->Owner().ActiveSelf()) << c.name;
    }
}

TEST_F(StatWidgets, APreviewShowsOnlyARise) {
    StatusComponent current;
    Put(current, StatusType::AttackDamage, 100);
    StatElement& line = NewStatLine();
    line.SetData(StatusType::AttackDamage, current);

    StatusComponent higher;
    Put(higher, StatusType::AttackDamage, 150);
    // The preview shows the difference and not the new value: 150 - 100 gives +50.
    line.SetNextStat(higher);
    Finish();
    EXPECT_TRUE(next->Owner().ActiveSelf());
    EXPECT_EQ(next->GetText(), "+50");

    StatusComponent same;
    Put(same, StatusType::AttackDamage, 100);
    // An equal value is a difference of 0 and hides the preview that the rise switched on. The
    // check follows without Finish, so the hiding has to happen at once.
    line.SetNextStat(same);
    EXPECT_FALSE(next->Owner().ActiveSelf());
}

// A grade and the index of the one glow that should be on for it.
struct GlowCase {
    Grade grade;
    size_t lit;
};

TEST_F(StatWidgets, AGradeOptionLightsTheGlowOfItsGradeFamily) {
    // Steps within a family count as the family: Unique_3 lights the Unique glow. Rare and Epic
    // share index 0, the low glow.
    const GlowCase cases[] = {{Grade::Rare_2, 0}, {Grade::Epic, 0}, {Grade::Unique_3, 1}, {Grade::Legend_1, 2}};
    platform::SceneObject& root = platform::SceneObject::Create("Option");
    platform::Image& icon = root.CreateChild("Icon").AddComponent<platform::Image>();
    QvText& text = NewText(root, "Text");
    // The order gives the indexes their meaning: 0 is low, 1 is Unique, 2 is Legend.
    std::vector<platform::SceneObject*> glows{&root.CreateChild("Low"), &root.CreateChild("Unique"), &root.CreateChild("Legend")};
    GradeOptionElement& option = root.AddComponent<GradeOptionElement>();
    option.Bind(icon, text, glows);
    for (const GlowCase& c : cases) {
        option.SetIcon(c.grade);
        // Every glow is checked for every grade, so one left on from the row before fails as
        // surely as one that did not light.
        for (size_t i = 0; i < glows.size(); ++i) EXPECT_EQ(glows[i]->ActiveSelf(), i == c.lit) << platform::EnumToString(c.grade) << " glow " << i;
    }
}

TEST_F(StatWidgets, AGradeOptionIsBrightOnceOpenAndGreyBefore) {
    platform::SceneObject& root = platform::SceneObject::Create("Option");
    platform::Image& icon = root.CreateChild("Icon").AddComponent<platform::Image>();
    QvText& text = NewText(root, "Text");
    GradeOptionElement& option = root.AddComponent<GradeOptionElement>();
    // Bound without glows this time; SetData has to work without them.
    option.Bind(icon, text);
    // A multiplier reads as its gain in percent: 1.05 - 1 = 0.05, shown as +5%.
    const StatusDelta bonus{StatusType::AttackDamage, StatusModifyType::Multiply, 1.05f};

    option.SetData(bonus, false);
    EXPECT_EQ(text.GetColor(), UI::ColorConstant::TextGray);
    EXPECT_NE(text.GetText().find("+5%"), std::string::npos) << text.GetText();
    // Colour markup opens with '<', so finding none means the text is plain and takes the grey as
    // a whole.
    EXPECT_EQ(text.GetText().find('<'), std::string::npos) << "no colour markup while closed";

    // The bonus is the same; only the open flag differs, so it alone accounts for the white text
    // and the markup.
    option.SetData(bonus, true);
    EXPECT_EQ(text.GetColor(), UI::ColorConstant::White());
    EXPECT_NE(text.GetText().find('<'), std::string::npos) << "the value in the plus colour once open";
}

// A level, whether the max panel should show, and the opacity expected of the normal panel.
struct StatLevelCase {
    int32_t level;
    bool maxPanel;
    float alpha;
};

TEST_F(StatWidgets, TheLevelBarSlidesToTheLevelAndShowsTheMaxPanelAtTheCap) {
    // 99 and 100 sit on either side of the cap, so a limit that is off by one fails here.
    const StatLevelCase cases[] = {{37, false, 1}, {99, false, 1}, {100, true, 0}};
    for (const StatLevelCase& c : cases) {
        platform::SceneObject& root = platform::SceneObject::Create("Level");
        QvText& level = NewText(root, "Level");
        QvText& levelOf = NewText(root, "LevelOf");
        platform::Slider& slider = root.CreateChild("Slider").AddComponent<platform::Slider>();
        platform::CanvasGroup& panel = root.CreateChild("Panel").AddComponent<platform::CanvasGroup>();
        platform::SceneObject& maxPanel = root.CreateChild("Max");
        LevelInfoElement& bar = root.AddComponent<LevelInfoElement>();
        bar.Bind({level, slider, panel, maxPanel, levelOf});
        Character hero("1");
        hero.Level = c.level;
        bar.SetData(hero);
        // The slider moves to its value over several frames, so it is read only after they have
        // run.
        Finish();
        EXPECT_EQ(level.GetText(), std::to_string(c.level));
        EXPECT_EQ(levelOf.GetText(), std::to_string(c.level) + " / 100");
        // The slider holds the level itself and not a share of the cap: level 37 gives 37, not
        // 0.37.
        EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(c.level));
        EXPECT_EQ(maxPanel.ActiveSelf(), c.maxPanel) << c.level;
        EXPECT_FLOAT_EQ(panel.Alpha(), c.alpha) << c.level;
    }
}

TEST_F(StatWidgets, MoveSpeedReadsTheCachedStats) {
    // StatBuilder hands out a reference to a function shared by the whole process, so the old one
    // is kept to be put back at the end.
    const auto saved = CharacterStatManager::StatBuilder();
    // The returned 10 differs from the 4.5 put into the set, so the text shows which of the two
    // the element reads.
    CharacterStatManager::StatBuilder() = [](StatusComponent& set, const Character&) {
        Put(set, StatusType::MoveSpeed, 4.5f);
        return 10.0f;
    };
    auto hero = std::make_shared<Character>("1");
    MyInfo::Characters().Set(hero->Id, hero);
    platform::SceneObject& root = platform::SceneObject::Create("Speed");
    QvText& speed = NewText(root, "Speed");
    MoveSpeedElement& element = root.AddComponent<MoveSpeedElement>();
    element.Bind(speed);
    element.SetData(*hero);
    EXPECT_EQ(speed.GetText(), "4.5");
    // EXPECT failures do not leave the test, so this line still runs after one and later tests get
    // the old builder back.
    CharacterStatManager::StatBuilder() = saved;
}

}  // namespace
