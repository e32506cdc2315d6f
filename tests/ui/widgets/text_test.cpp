/*
 * Checks where a QvText takes its words from: a locale key in its template, a key set by code,
 * plain text, or text written by another player. Each test builds one text from a small JSON
 * template on the popup canvas and reads back what it shows. Locale rows are replaced and the
 * language event raised by hand, which shows whether the text still follows its key.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/support/app_ui_fixture.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/widgets/qv_text.h"

namespace {

class LocalisedText : public AppUiFixture {
protected:
    // A QvText made from a template with the given component entry.
    QvText& Make(const std::string& component) {
        // The component entry is pasted into a one-node template, so it must be a complete JSON
        // object.
        const auto parsed = platform::UiTemplate::Parse(
            "Text", R"({"name": "Text", "rect": {"sizeDelta": [600, 80]}, "components": [)" + component + "]}");
        QvText* text = parsed->Instantiate<QvText>(&GameManager::Instance().PopupCanvas->Owner());
        EXPECT_NE(text, nullptr);
        return *text;
    }

    void SwitchLanguage() { LocaleManager::Instance().InvokeLanguageChanged(); }
};

TEST_F(LocalisedText, AKeyInTheTemplateShowsItsTextEvenWithTheLocaleFlagCleared) {
    // The key wins over the cleared flag: the "?" is replaced by the key's text and UseLocale
    // reads true afterwards.
    QvText& text = Make(R"({"type": "QvText", "m_LocaleKey": "Code.BuiltIn_UI_MessageBox_OK", "m_UseLocale": false, "text": "?"})");
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(text.UseLocale());
    EXPECT_EQ(text.GetText(), "OK");
    EXPECT_EQ(text.GetFont(), FontManager::Instance().TargetFont());
}

TEST_F(LocalisedText, ATemplateFixedFontIsKept) {
    QvText& text = Make(R"({"type": "QvText", "m_FixedFont": true, "font": "Font/NotoSansJP-Black"})");
    driver_->AdvanceFrames(1);
    ASSERT_NE(text.GetFont(), nullptr);
    EXPECT_EQ(text.GetFont()->Name(), "NotoSansJP-Black");
}

TEST_F(LocalisedText, ALanguageChangeReadsTheKeyAgainUntilSetTextTakesOver) {
    QvText& text = Make(R"({"type": "QvText"})");
    driver_->AdvanceFrames(1);
    text.SetLocale(CodeLocale::Service_UI_Map_LockCharacterLevel, {"Ember", 30});
    // The expected text comes from the locale table itself, so the check does not depend on the
    // wording there.
    EXPECT_EQ(text.GetText(), LocaleManager::Instance().Get("Code.Service_UI_Map_LockCharacterLevel", std::vector<LocaleArg>{"Ember", 30}));
    // A row is the key, a comma and the text; {0} and {1} take the arguments in order.
    LocaleManager::Instance().AddLocaleData("Code.Service_UI_Map_LockCharacterLevel,{0} must reach level {1}.");
    SwitchLanguage();
    EXPECT_EQ(text.GetText(), "Ember must reach level 30.");
    // New arguments are applied to the key already set, without a language change.
    text.SetArgs({"Frost", 40});
    EXPECT_EQ(text.GetText(), "Frost must reach level 40.");
    text.SetText("Mine");
    // The row changes once more so that a text still bound to its key would show "changed" after
    // the switch.
    LocaleManager::Instance().AddLocaleData("Code.Service_UI_Map_LockCharacterLevel,changed");
    SwitchLanguage();
    EXPECT_EQ(text.GetText(), "Mine");
    EXPECT_FALSE(text.UseLocale());
}

TEST_F(LocalisedText, RemoveTagTakesOutEveryMarkupRun) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // A run goes from a "<" to the next ">", even across a line break, so "<<b>>x" loses "<<b>"
    // and keeps ">x". A bracket without its partner stays.
    for (const Case& c : {Case{"a <b>bold</b> word", "a bold word"}, Case{"<color=#FF0000>red</color>", "red"},
                          Case{"line<br\n/>break", "linebreak"}, Case{"2 < 3", "2 < 3"}, Case{"a > b", "a > b"},
                          Case{"<<b>>x", ">x"}, Case{"plain", "plain"}, Case{"", ""}}) {
        EXPECT_EQ(QvText::RemoveTag(c.input), c.expected) << c.input;
    }
}

TEST_F(LocalisedText, AnotherPlayersTextShowsWithoutMarkupAndAtMostANicknamesLength) {
    QvText& text = Make(R"({"type": "QvText"})");
    struct Case {
        const char* written;
        const char* shown;
    };
    // Markup goes before the limit of ten is applied: cutting "<color=#FF0000>Boss</color>" first
    // would leave only part of a tag. The limit counts characters, not bytes, so twelve Hangul
    // syllables are cut to ten whole ones.
    for (const Case& c : {Case{"Kim", "Kim"}, Case{"<color=#FF0000>Boss</color>", "Boss"}, Case{"<size=300>Huge", "Huge"},
                          Case{"ABCDEFGHIJ", "ABCDEFGHIJ"}, Case{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJ"},
                          Case{"가나다라마바사아자차카타", "가나다라마바사아자차"}}) {
        text.SetPlayerText(c.written);
        EXPECT_EQ(text.GetText(), c.shown) << c.written;
        EXPECT_FALSE(text.UseLocale());
    }
}

}  // namespace
