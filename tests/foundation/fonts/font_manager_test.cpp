/*
 * Checks how the font manager gives the current language's font to registered text widgets, swaps
 * it when the language changes and holds replaced fonts until they can be released. The fixture
 * resets the locale manager to Korean, Started() loads the first target font, and Switch() sets a
 * language and then announces it. The widgets are stubs on the stack, so those still registered
 * are removed before their test returns.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <memory>

#include "foundation/locale/qv_text_font.h"
#include "foundation/locale/font_manager.h"
#include "foundation/locale/locale_manager.h"
#include "platform/scene/game_loop.h"
#include "support/test_settings.h"

namespace {

using platform::SystemLanguage;

class TestText : public IQvTextFont {
public:
    explicit TestText(std::shared_ptr<platform::Font> font = nullptr, bool fixed = false) : font_(std::move(font)), fixed_(fixed) {}
    std::shared_ptr<platform::Font> GetFont() const override { return font_; }
    void SetFont(std::shared_ptr<platform::Font> font) override { font_ = std::move(font); }
    bool IsFixedFont() const override { return fixed_; }

private:
    std::shared_ptr<platform::Font> font_;
    bool fixed_;
};

class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the content root at a path meant not to exist, so the faces have to come from
        // fonts installed on the machine.
        test_support::InstallContentRoot("/nonexistent-qarvo-content");
        LocaleManager::Instance().Release();
        LocaleManager::Instance().CurrentLanguage = SystemLanguage::Korean;
    }
    FontManager& Started() {
        auto& fonts = FontManager::Instance();
        fonts.InitFont();
        return fonts;
    }
    void Switch(SystemLanguage language) {
        // Assigned before the notification, so that listeners called by it already read the new
        // language.
        LocaleManager::Instance().CurrentLanguage = language;
        LocaleManager::Instance().InvokeLanguageChanged();
    }

    platform::GameLoop loop;
};

TEST_F(FontManagerTest, KoreanToEnglishKeepsTheFontAndJapaneseSwitchesEveryWidget) {
    auto& fonts = Started();
    ASSERT_NE(fonts.TargetFont(), nullptr) << "fonts-noto-cjk must be installed";
    const auto korean = fonts.TargetFont();
    EXPECT_EQ(korean->Name(), "RixYeoljeongdo_Pro_Regular");
    TestText first, second;
    fonts.Add(&first);
    fonts.Add(&second);
    Switch(SystemLanguage::English);
    EXPECT_EQ(fonts.TargetFont(), korean);
    Switch(SystemLanguage::Japanese);
    EXPECT_EQ(fonts.TargetFont()->Name(), "NotoSansJP-Black");
    EXPECT_EQ(first.GetFont(), fonts.TargetFont());
    EXPECT_EQ(second.GetFont(), fonts.TargetFont());
    // Name() is a label given to the font object; the family name is read from the opened face,
    // which shows that a Japanese face really was loaded.
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(first.GetFont()->Face(20))), "Noto Sans CJK JP");
    fonts.Remove(&first);
    fonts.Remove(&second);
}

TEST_F(FontManagerTest, FixedFontWidgetsKeepTheirFontAndStayAliveWhenOthersLetGo) {
    auto& fonts = Started();
    // Uses the same file as the target font under another name. Being replaced in the sharing
    // widget therefore depends on the name, not on the file.
    auto own = std::make_shared<platform::Font>("DesignerFont", fonts.TargetFont()->File(), 1);
    TestText fixed(own, true);
    TestText sharing(own);
    fonts.Add(&fixed);
    fonts.Add(&sharing);
    EXPECT_EQ(fonts.RegisteredCount(), 1u) << "a fixed-font widget is not registered";
    EXPECT_EQ(fonts.GarbageCount(), 1u) << "the replaced font waits to be released";
    std::weak_ptr<platform::Font> watched = own;
    // Drops the test's own reference. Once the switch has emptied the garbage, the fixed widget's
    // pointer is what keeps the font alive.
    own.reset();
    Switch(SystemLanguage::Japanese);
    EXPECT_EQ(fonts.GarbageCount(), 0u);
    ASSERT_FALSE(watched.expired()) << "the fixed widget still shows it";
    EXPECT_EQ(fixed.GetFont()->Name(), "DesignerFont");
    EXPECT_NE(fixed.GetFont()->Face(18), nullptr);
    EXPECT_EQ(sharing.GetFont()->Name(), "NotoSansJP-Black");
    fonts.Remove(&sharing);
}

TEST_F(FontManagerTest, AWidgetAlreadyShowingTheTargetFontIsNotQueued) {
    auto& fonts = Started();
    // A separate object with the target's name. The manager leaves it in place, so nothing is
    // replaced and nothing is queued for release.
    auto sameName = std::make_shared<platform::Font>("RixYeoljeongdo_Pro_Regular", fonts.TargetFont()->File(), 1);
    TestText text(sameName);
    fonts.Add(&text);
    EXPECT_EQ(fonts.RegisteredCount(), 1u);
    EXPECT_EQ(fonts.GarbageCount(), 0u);
    EXPECT_EQ(text.GetFont(), sameName);
    fonts.Remove(&text);
}

TEST_F(FontManagerTest, WidgetsBeforeTheFirstFontAreNotRegistered) {
    // InitFont is not called here, so there is no target font to hand out. A null widget is
    // ignored in the same way.
    auto& fonts = FontManager::Instance();
    TestText early;
    fonts.Add(&early);
    fonts.Add(nullptr);
    EXPECT_EQ(fonts.RegisteredCount(), 0u);
    EXPECT_EQ(early.GetFont(), nullptr);
}

}  // namespace
