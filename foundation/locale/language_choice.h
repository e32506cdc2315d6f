#pragma once

#include "platform/locale/system_language.h"

// How the start-up and the settings put a language in force, as one step each for the app shell.
class LanguageChoice {
public:
    static constexpr const char* kSupportedLanguages = "Locale/Supported.json";
    static constexpr const char* kLocaleRoot = "Locale";

    // The stored "Editor:Language" when there is one, else the device's language.
    static platform::SystemLanguage StartupLanguage();
    // Chooses the language among the supported ones, stores the one in force back and loads its texts.
    // Returns the language in force. The caller sets up the fonts next.
    static platform::SystemLanguage ApplyAtStartup();
    // The same for a language picked in the settings, then tells the subscribers.
    static platform::SystemLanguage Change(platform::SystemLanguage language);

private:
    static platform::SystemLanguage Apply(platform::SystemLanguage language);
};
