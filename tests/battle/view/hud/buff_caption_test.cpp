/*
 * Checks the buff caption on a character card: its visibility, its translated text and its up and
 * down arrows. A parameterised test gives a fresh card one message per case, while a plain test
 * sends several messages to the same card to see what stays and what is replaced. Both run on one
 * fixture, which adds the texts they need.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/view/hud/buff_font.h"
#include "battle/view/hud/character_element.h"
#include "hud_fixture.h"

namespace {

using QARVO::Play::View::BuffFont;
using QARVO::Play::View::GamePlayCharacter::CharacterElement;

struct CaptionCase {
    const char* name;
    const char* message;
    const char* shown;
    bool up;
    bool down;
};

const CaptionCase kCaptions[] = {
    {"BuffUp", "Caption_Power_Up", "Power up", true, false},
    {"BuffDown", "Caption_Guard_Down", "Guard down", false, true},
    {"NeitherWay", "Caption_Stunned", "Stunned", false, false},
};

class BuffCaptionTest : public HudTest, public testing::WithParamInterface<CaptionCase> {
protected:
    // The plain test shares this set-up and has no parameter, so GetParam must not be called here.
    void SetUp() override {
        HudTest::SetUp();
        // Has to follow the base set-up, which releases and reinitialises the locale manager. Each
        // line maps a key to its text, so Caption_Power_Up is shown as "Power up".
        LocaleManager::Instance().AddLocaleData("Caption_Power_Up,Power up\nCaption_Guard_Down,Guard down\nCaption_Stunned,Stunned\n");
    }
};

TEST_P(BuffCaptionTest, ShowsTheMessageWithItsArrowOnTheCard) {
    BuildParty({"hero"});
    CharacterElement& card = *panel->Element("hero");
    BuffFont* caption = card.BuffCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->Owner().ActiveSelf()) << "hidden until a buff lands";

    card.ActiveStatusIcon(7, true, GetParam().message);
    EXPECT_TRUE(caption->Owner().ActiveSelf());
    ASSERT_NE(caption->Caption(), nullptr);
    EXPECT_EQ(caption->Caption()->GetText(), GetParam().shown);
    EXPECT_EQ(caption->UpShown(), GetParam().up);
    EXPECT_EQ(caption->DownShown(), GetParam().down);
}

// An empty message keeps what the caption shows; a later buff replaces it, arrows and all.
TEST_F(BuffCaptionTest, AnEmptyMessageKeepsTheCaptionAndANewOneReplacesIt) {
    BuildParty({"hero"});
    CharacterElement& card = *panel->Element("hero");
    BuffFont& caption = *card.BuffCaption();
    card.ActiveStatusIcon(7, true, "Caption_Power_Up");
    card.ActiveStatusIcon(8, true, "");
    EXPECT_EQ(caption.Caption()->GetText(), "Power up");
    EXPECT_TRUE(caption.UpShown());
    card.ActiveStatusIcon(9, true, "Caption_Guard_Down");
    EXPECT_EQ(caption.Caption()->GetText(), "Guard down");
    EXPECT_FALSE(caption.UpShown());
    EXPECT_TRUE(caption.DownShown());
}

// The case name becomes the end of the test's name, as in ".../BuffUp", so it must be unique and
// made of characters that a test name may hold.
INSTANTIATE_TEST_SUITE_P(Cases, BuffCaptionTest, testing::ValuesIn(kCaptions),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });


}  // namespace
