/*
 * Exercises small UI helpers: numbers that roll up in a text, number formats, objects shown by key
 * and the press animation of a button. Time moves only when a test advances it, so a tween can be
 * read at a chosen moment, either partway or after its end. Widgets are built in code under a root
 * canvas of their own. The format checks need no scene and run without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "rewards_fixture.h"
#include "ui/helpers/game_object_variation.h"
#include "ui/helpers/localize_extension_method.h"
#include "ui/helpers/ui_button_animation.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/widgets/qv_text.h"

namespace {

class UiHelpersTest : public RewardsFixture {
protected:
    // Builds a new label under a new canvas on each call, so one case cannot write into the text
    // of another.
    platform::Text& MakeText() {
        platform::RectTransform& rect = platform::CreateUiNode("Label", &MakeRootCanvas("Texts", 10).Owner());
        return rect.Owner().AddComponent<QvText>();
    }
};

TEST_F(UiHelpersTest, RollingTextsEndOnTheirTargetInTheirFormat) {
    struct Case {
        const char* name;
        std::function<platform::Sequence(platform::Text&)> roll;
        std::string end;
    };
    // Percent rolls take fractions: 0.1234 ends as "12.34%" with P2 and as "12%" with P0. The
    // explicit int64_t arguments select the 64-bit roll, since 5,000,000,000 does not fit in 32
    // bits.
    const std::vector<Case> cases = {
        {"plain", [](platform::Text& t) { return UIExtensionMethod::RollingNum(t, 0, 1234, 0.5f); }, "1234"},
        {"grouped", [](platform::Text& t) { return UIExtensionMethod::RollingCommaNum(t, 0, 1234567, 0.5f, "+"); }, "+1,234,567"},
        {"grouped 64-bit", [](platform::Text& t) { return UIExtensionMethod::RollingCommaNum(t, int64_t{0}, int64_t{5000000000}, 0.5f, ""); },
         "5,000,000,000"},
        {"percent, two decimals", [](platform::Text& t) { return UIExtensionMethod::RollingPercentNum(t, 0, 0.1234f, 0.5f, "", "P2"); },
         "12.34%"},
        {"percent, whole", [](platform::Text& t) { return UIExtensionMethod::RollingPercentNum(t, 0, 0.1234f, 0.5f, "Up ", "P0"); },
         "Up 12%"},
    };
    for (const Case& c : cases) {
        platform::Text& text = MakeText();
        platform::Sequence sequence = c.roll(text);
        // Runs 0.2 s past the 0.5 s roll, so the text must show its final value.
        Advance(0.7);
        EXPECT_EQ(text.GetText(), c.end) << c.name;
        EXPECT_TRUE(sequence.IsComplete()) << c.name;
    }
}

TEST_F(UiHelpersTest, RollingByIdCanBeKilledAndShowsMinutes) {
    platform::Text& text = MakeText();
    // The last argument asks for minutes: 75 is one minute and 15 seconds, hence "1 : 15".
    UIExtensionMethod::RollingNumSetID(text, "countdown", 0, 75, 0.5f, true);
    Advance(0.7);
    EXPECT_EQ(text.GetText(), "1 : 15");
    // Takes the same id again after the first roll has ended, so the kill below must count one
    // tween, not two.
    UIExtensionMethod::RollingNumSetID(text, "countdown", 0, 100, 1.0f, false);
    Advance(0.2);
    EXPECT_EQ(platform::KillTweens("countdown"), 1);
    const std::string stopped = text.GetText();
    // Longer than the 0.8 s the roll had left, so a tween still alive would have changed the text.
    Advance(1.0);
    EXPECT_EQ(text.GetText(), stopped);
}

TEST(UiFormats, FormatStrings) {
    // The third argument selects percent, so 0.055 becomes 5.5%, and the last one wraps the result
    // in the colour tag. Without percent the number is rounded and grouped: 12345.4 gives 12,345.
    EXPECT_EQ(UIExtensionMethod::FormatString(0.055f, "", true, "+", true), "<color=#32FF00>+5.5%</color>");
    EXPECT_EQ(UIExtensionMethod::FormatString(12345.4f, "Atk ", false, "+", false), "Atk +12,345");
    EXPECT_EQ(UIExtensionMethod::FormatString(0.5f, "", true, "", false), "50%");
    EXPECT_EQ(UIExtensionMethod::FormatString(1500, "", false, "", true), "<color=#32FF00>1,500</color>");
    EXPECT_EQ(LocalizeExtensionMethod::GetPriceString(30), "x30");
}

TEST_F(UiHelpersTest, VariationKeysIgnoreCase) {
    platform::SceneObject& root = MakeRootCanvas("Looks", 10).Owner();
    platform::SceneObject& gold = platform::CreateUiNode("Gold", &root).Owner();
    platform::SceneObject& jewel = platform::CreateUiNode("Jewel", &root).Owner();
    // Both start switched off, so an active one can only have been shown by SetVariation.
    gold.SetActive(false);
    jewel.SetActive(false);
    auto& variation = root.AddComponent<UI::GameObjectVariation>();
    variation.AddVariation("gold", &gold);
    variation.AddVariation("Jewel", &jewel);
    // Asked for as "Gold" but registered as "gold"; the key reads back as "gold", not in the
    // spelling of the request.
    variation.SetVariation("Gold");
    EXPECT_EQ(variation.VariationKey(), "gold");
    EXPECT_TRUE(gold.ActiveSelf());
    EXPECT_FALSE(jewel.ActiveSelf());
    variation.SetVariation("JEWEL");
    EXPECT_FALSE(gold.ActiveSelf());
    EXPECT_TRUE(jewel.ActiveSelf());
    UIExtensionMethod::InActiveChild(root);
    EXPECT_FALSE(jewel.ActiveSelf());
}

TEST_F(UiHelpersTest, APressAndQuickReleaseGoesStraightBack) {
    platform::SceneObject& root = MakeRootCanvas("Buttons", 10).Owner();
    platform::RectTransform& rect = platform::CreateUiNode("Button", &root);
    rect.SetSizeDelta({200, 100});
    rect.Owner().AddComponent<platform::Image>();
    rect.Owner().AddComponent<platform::Button>();
    auto& animation = rect.Owner().AddComponent<UI::UIButtonAnimation>();
    platform::PointerEventData event;
    animation.OnPointerDown(event);
    // Only 0.03 s into the press, so the scale is still between 1 and its pressed value of 0.9.
    driver_->AdvanceFrames(3, 0.01);
    const float pressed = rect.Owner().GetTransform().LocalScale().x;
    EXPECT_LT(pressed, 1.0f);
    EXPECT_GT(pressed, 0.9f);
    // Released before the press has finished: the scale must rise at once instead of shrinking to
    // 0.9 first.
    animation.OnPointerUp(event);
    driver_->AdvanceFrames(2, 0.01);
    const float back = rect.Owner().GetTransform().LocalScale().x;
    EXPECT_GT(back, pressed);
    driver_->AdvanceFrames(10, 0.01);
    EXPECT_FLOAT_EQ(rect.Owner().GetTransform().LocalScale().x, 1.0f);
    animation.OnPointerDown(event);
    driver_->AdvanceFrames(10, 0.01);
    EXPECT_FLOAT_EQ(rect.Owner().GetTransform().LocalScale().x, 0.9f);
    // Switching the object off while it is held must restore the full size, or the button would
    // come back shrunken.
    rect.Owner().SetActive(false);
    EXPECT_FLOAT_EQ(rect.Owner().GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
