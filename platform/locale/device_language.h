#pragma once

#include <string_view>

#include "platform/locale/system_language.h"

namespace platform {

// The language of the operating system's locale settings: the first of LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES and LANG that names a language. "C", "POSIX" and empty settings name none.
// Unknown when none does.
SystemLanguage DeviceLanguage();

// The language of one locale name such as "ko_KR.UTF-8", "zh_TW" or "pt-BR". Chinese is told apart by
// region or script: mainland and Singapore (or Hans) are simplified, Taiwan, Hong Kong and Macau (or
// Hant) traditional, plain "zh" is Chinese. Unknown for a name it does not know.
SystemLanguage LanguageFromLocaleName(std::string_view localeName);

}  // namespace platform
