/*
 * Keeps a text widget in one of two modes, told apart by m_UseLocale. Setting a key or arguments
 * turns the localised mode on and redraws; SetText turns it off but keeps the key and arguments,
 * so a later SetArgs brings the localised text back. Start joins the font and locale managers, and
 * OnDestroy leaves them.
 */
#include "ui/widgets/qv_text.h"

#include <utility>

#include "foundation/locale/code_locale_manager.h"

std::string QvText::LocaleText() const { return LocaleManager::Instance().Get(m_LocaleKey, m_args); }

void QvText::SetLocale(std::string localeKey, std::vector<LocaleArg> args) {
    m_LocaleKey = std::move(localeKey);
    m_args = std::move(args);
    m_UseLocale = true;
    SetLocaleText();
}

void QvText::SetLocale(CodeLocale codeLocale, std::vector<LocaleArg> args) {
    SetLocale(CodeLocaleManager::GetKey(codeLocale), std::move(args));
}

void QvText::SetArgs(std::vector<LocaleArg> args) {
    m_args = std::move(args);
    m_UseLocale = true;
    SetLocaleText();
}

void QvText::SetText(std::string text) {
    m_UseLocale = false;
    platform::Text::SetText(std::move(text));
}

// Tags go first, so they don't use up the length and the cut can't split one.
void QvText::SetPlayerText(std::string_view text) { SetText(Shortened(RemoveTag(text), kPlayerTextMaxLength)); }

void QvText::SetLocaleText() {
    // The base setter is named because QvText::SetText would clear m_UseLocale.
    if (m_UseLocale) platform::Text::SetText(LocaleText());
}

std::string QvText::RemoveTag(std::string_view s) {
    std::string kept;
    kept.reserve(s.size());
    size_t position = 0;
    while (position < s.size()) {
        const size_t open = s.find('<', position);
        // With no '<', `close` is npos too, so one test ends both cases and the rest is kept
        // below. "a<b>c" keeps "a", resumes at 4 and ends as "ac".
        const size_t close = open == std::string_view::npos ? open : s.find('>', open);
        if (close == std::string_view::npos) break;
        kept.append(s.substr(position, open - position));
        position = close + 1;
    }
    kept.append(s.substr(std::min(position, s.size())));
    return kept;
}

std::string QvText::Shortened(std::string_view text, size_t maxLength) {
    size_t characters = 0;
    // With `maxLength` 2, "abc" is cut at byte 2, where the third character starts; a text of
    // exactly two comes back whole.
    for (size_t byte = 0; byte < text.size(); ++byte) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80 && characters++ == maxLength) {
            return std::string(text.substr(0, byte));
        }
    }
    return std::string(text);
}

void QvText::Start() {
    m_UseLocale = !m_LocaleKey.empty();
    SetLocaleText();
    FontManager& fonts = FontManager::Instance();
    fonts.Add(this);
    fontManager_ = platform::Ref<FontManager>(&fonts);
    // The callback holds `this`, so OnDestroy must unsubscribe it.
    languageSubscription_ = LocaleManager::Instance().SubscribeLanguageChanged([this](platform::SystemLanguage) { UpdateText(); });
}

void QvText::OnDestroy() {
    if (FontManager* fonts = fontManager_.Get()) fonts->Remove(this);
    if (languageSubscription_ && LocaleManager::IsInit()) LocaleManager::Instance().UnsubscribeLanguageChanged(*languageSubscription_);
}
