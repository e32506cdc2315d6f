#pragma once

#include <memory>

#include "platform/locale/system_language.h"
#include "platform/text/font.h"

namespace platform {

// The font a text is drawn in when it has none of its own, per language: the installed Noto Sans CJK
// face made for it (Korean, Japanese, simplified or traditional Chinese; the Japanese face, which also
// covers Latin, for every other language), found as Font::FindStandIn finds it. Main thread only.
class TextFonts {
public:
    // nullptr, with the files looked for logged, when Noto Sans CJK is not installed.
    static std::shared_ptr<Font> ForLanguage(SystemLanguage language);

    // English until set.
    static SystemLanguage CurrentLanguage();
    static void SetCurrentLanguage(SystemLanguage language);
    // The font of the current language.
    static std::shared_ptr<Font> Current() { return ForLanguage(CurrentLanguage()); }
};

}  // namespace platform
