/*
 * Keeps one target font in step with the current language. InitFont subscribes to the
 * LocaleManager, whose notifications arrive in OnLanguageChanged, which picks the font and hands
 * it to the registered widgets. Fonts displaced by Add wait in a garbage set until the next
 * SetTargetFont releases them.
 */
#include "foundation/locale/font_manager.h"

#include "platform/assets/resources.h"

void FontManager::InitFont() {
    if (!Inited) {
        languageSubscription_ = LocaleManager::Instance().SubscribeLanguageChanged(
            [this](platform::SystemLanguage language) { OnLanguageChanged(language); });
        Owner().KeepAcrossSceneLoads();
        Inited = true;
    }
    // Subscribing does not replay the language already in force, so it is applied here.
    OnLanguageChanged(LocaleManager::Instance().CurrentLanguage);
}

void FontManager::OnLanguageChanged(platform::SystemLanguage language) {
    SetTargetFont(language);
    for (IQvTextFont* text : _texts) text->SetFont(_targetFont);
}

FontManager::FontType FontManager::GetTargetFontType(platform::SystemLanguage language) {
    if (language == platform::SystemLanguage::Japanese) return FontType::JP;
    if (language == platform::SystemLanguage::Korean) return FontType::KR;
    return FontType::EN;
}

void FontManager::SetTargetFont(platform::SystemLanguage language) {
    const FontType type = GetTargetFontType(language);
    // Comparing names avoids a reload when two types share a font: going from Korean to English
    // keeps the loaded one.
    if (!_targetFont || _targetFont->Name() != _fontNames.at(type)) {
        _targetFont = platform::Resources::Shared().Load<platform::Font>(_fontPaths.at(type));
    }
    CleanGarbage();
}

void FontManager::Add(IQvTextFont* text) {
    if (text == nullptr || !_targetFont || text->IsFixedFont()) return;
    // Registered before the font check, so a widget already showing the target font still follows
    // later switches.
    _texts.insert(text);
    const auto current = text->GetFont();
    if (current && current->Name() == _targetFont->Name()) return;
    if (current) _garbageFonts.insert(current);
    text->SetFont(_targetFont);
}

void FontManager::Remove(IQvTextFont* text) { _texts.erase(text); }

void FontManager::CleanGarbage() {
    for (const auto& font : _garbageFonts) platform::Resources::Shared().Unload(font);
    _garbageFonts.clear();
    platform::Resources::Shared().UnloadUnusedAssets();
}

void FontManager::OnDestroy() {
    // The callback captures this, so the subscription must end before the manager goes.
    if (languageSubscription_ && LocaleManager::IsInit()) LocaleManager::Instance().UnsubscribeLanguageChanged(*languageSubscription_);
    SingletonForComponent<FontManager>::OnDestroy();
}
