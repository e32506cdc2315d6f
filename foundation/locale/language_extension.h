#pragma once

#include <string>

#include "platform/locale/system_language.h"

class LanguageExtension {
public:
    // The language's own name for display ("한국어" for Korean); the member name for a language
    // without one.
    static std::string GetName(platform::SystemLanguage systemLanguage);
};
