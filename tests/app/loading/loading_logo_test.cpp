/*
 * Checks that the language stored in the preferences decides which sprite the loading logo shows.
 * Each case stores a language, builds an image and a logo on one node, runs a single frame and
 * reads the image's sprite by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/loading_logo.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_node.h"

namespace {

using platform::SystemLanguage;

struct LogoCase {
    SystemLanguage stored;
    const char* logo;
};

void PrintTo(const LogoCase& c, std::ostream* out) { *out << platform::EnumName(c.stored); }

class LoadingLogoLanguage : public testing::TestWithParam<LogoCase> {};

TEST_P(LoadingLogoLanguage, TheStoredLanguagePicksTheLogo) {
    // Stored before the logo exists, so the choice cannot be made from an earlier case's value.
    PlayerPrefsManager::Set(PlayerPrefsKey::Editor::Language, GetParam().stored);
    platform::GameLoop loop;
    auto& node = platform::CreateUiNode("Logo", nullptr);
    auto& image = node.Owner().AddComponent<platform::Image>();
    auto& logo = node.Owner().AddComponent<LoadingLogo>();
    // The three sprites share one bitmap, as only their names are compared.
    const auto pixels = platform::Bitmap::Create(4, 4);
    // The references are filled in before the first frame, by the end of which the sprite must be
    // chosen.
    logo._logoImage = image;
    logo._english = platform::SpriteFrame::WholeBitmap("english", pixels);
    logo._japanese = platform::SpriteFrame::WholeBitmap("japanese", pixels);
    logo._korean = platform::SpriteFrame::WholeBitmap("korean", pixels);
    loop.RunFrames(1, 0.016);
    ASSERT_NE(image.Sprite(), nullptr);
    EXPECT_EQ(image.Sprite()->Name(), GetParam().logo);
}

// French and Afrikaans have no logo of their own here and fall back to the English one.
INSTANTIATE_TEST_SUITE_P(Languages, LoadingLogoLanguage,
                         testing::Values(LogoCase{SystemLanguage::Japanese, "japanese"}, LogoCase{SystemLanguage::Korean, "korean"},
                                         LogoCase{SystemLanguage::French, "english"}, LogoCase{SystemLanguage::Afrikaans, "english"}));

}  // namespace
