#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/locale/code_locale.h"
#include "foundation/locale/font_manager.h"
#include "foundation/locale/locale.h"
#include "foundation/locale/locale_arg.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/locale/qv_text_font.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/text.h"

// The text widget of every screen: shows the text of a locale key, formatted with its arguments, and
// reads it again when the language changes; or, once SetText is called, a text of its own. Unless the
// template fixes its font, the font manager gives it the font of the current language.
class QvText : public platform::Text, public IQvTextFont {
public:
    // The longest text another player wrote that is shown whole, in characters: a nickname holds at
    // most 10.
    static constexpr size_t kPlayerTextMaxLength = 10;

    bool FixedFont() const { return m_FixedFont; }
    void SetFixedFont(bool fixedFont) { m_FixedFont = fixedFont; }
    bool UseLocale() const { return m_UseLocale; }
    void SetUseLocale(bool useLocale) { m_UseLocale = useLocale; }
    const std::string& LocaleKey() const { return m_LocaleKey; }
    // The text of the locale key formatted with the arguments; the key itself when it has no text.
    std::string LocaleText() const;

    void SetLocale(std::string localeKey, std::vector<LocaleArg> args = {});
    template <std::derived_from<Locale> L>
    void SetLocale(const L& locale, std::vector<LocaleArg> args = {}) {
        SetLocale(locale.Key, std::move(args));
    }
    void SetLocale(CodeLocale codeLocale, std::vector<LocaleArg> args = {});
    void SetArgs(std::vector<LocaleArg> args);
    // Leaves the localised mode: the text shows as given, and language changes leave it alone.
    void SetText(std::string text);
    // A text another player wrote (a nickname, a friend's or a ranking entry's name): without markup
    // and at most kPlayerTextMaxLength characters, so that nobody styles or floods another's screen.
    void SetPlayerText(std::string_view text);
    // Shows the locale text again when in the localised mode.
    void SetLocaleText();
    void UpdateText() { SetLocaleText(); }

    // `s` without any markup tag: every run from a '<' to the next '>' goes, line breaks included; a
    // '<' with no '>' after it stays.
    static std::string RemoveTag(std::string_view s);
    // At most `maxLength` characters of a UTF-8 text, cut between characters.
    static std::string Shortened(std::string_view text, size_t maxLength);

    std::shared_ptr<platform::Font> GetFont() const override { return platform::Text::GetFont(); }
    void SetFont(std::shared_ptr<platform::Font> font) override { platform::Text::SetFont(std::move(font)); }
    bool IsFixedFont() const override { return m_FixedFont; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        platform::Text::DeclareFields(fields);
        fields.Value("m_FixedFont", &QvText::m_FixedFont)
            .Value("m_UseLocale", &QvText::m_UseLocale)
            .Value("m_LocaleKey", &QvText::m_LocaleKey);
    }

protected:
    // Before the first frame: localised exactly when there is a key, refreshed, given to the font
    // manager and subscribed to language changes.
    void Start() override;
    void OnDestroy() override;

private:
    bool m_FixedFont = false;
    bool m_UseLocale = false;
    std::string m_LocaleKey;
    std::vector<LocaleArg> m_args;
    platform::Ref<FontManager> fontManager_;
    std::optional<LocaleManager::SubscriptionId> languageSubscription_;
};
