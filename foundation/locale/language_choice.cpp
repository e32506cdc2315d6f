/*
 * Puts a language in force by running the LocaleManager and the stored preference through one
 * shared sequence, Apply. Start-up feeds it the stored or device language, while a change from the
 * settings also notifies the subscribers.
 */
#include "foundation/locale/language_choice.h"

#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/locale/device_language.h"

platform::SystemLanguage LanguageChoice::StartupLanguage() {
    if (!PlayerPrefsManager::Contains(PlayerPrefsKey::Editor::Language)) return platform::DeviceLanguage();
    return PlayerPrefsManager::Get(PlayerPrefsKey::Editor::Language, platform::DeviceLanguage());
}

platform::SystemLanguage LanguageChoice::ApplyAtStartup() { return Apply(StartupLanguage()); }

platform::SystemLanguage LanguageChoice::Change(platform::SystemLanguage language) {
    const auto applied = Apply(language);
    // Comes after Apply, so subscribers that read texts in their callback get the new language's.
    LocaleManager::Instance().InvokeLanguageChanged();
    return applied;
}

platform::SystemLanguage LanguageChoice::Apply(platform::SystemLanguage language) {
    auto& locales = LocaleManager::Instance();
    locales.Init(kSupportedLanguages, language);
    // Stores what Init settled on, which can differ from the request: an unsupported language is
    // stored as English. LoadFile also depends on that choice.
    PlayerPrefsManager::Set(PlayerPrefsKey::Editor::Language, locales.CurrentLanguage);
    locales.LoadFile(kLocaleRoot, LocaleManager::Type::Runtix_Resource);
    return locales.CurrentLanguage;
}
