#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "foundation/locale/qv_text_font.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/singleton_for_component.h"
#include "platform/text/font.h"

// Gives every registered text widget the font of the current language (a Japanese font for Japanese,
// one font for every other language) and switches them all when the language changes.
//
// Fonts are shared: releasing the fonts that widgets carried before a switch only drops the manager's
// and the resource cache's references, so a font that some widget still shows (a fixed-font widget,
// say) stays alive for it. Widgets are referred to, not owned: each one unregisters before it goes.
// Main thread only.
class FontManager : public SingletonForComponent<FontManager> {
public:
    enum class FontType : int32_t { JP = 0, KR = 1, EN = 2 };

    bool Inited = false;

    // The first call follows the language changes from then on and keeps the manager across scene loads;
    // every call applies the current language.
    void InitFont();
    void OnLanguageChanged(platform::SystemLanguage language);
    // Registers a widget and gives it the target font; widgets with a fixed font, and any widget before
    // there is a target font, are left alone.
    void Add(IQvTextFont* text);
    void Remove(IQvTextFont* text);
    void SetTargetFont(platform::SystemLanguage language);
    void CleanGarbage();
    static FontType GetTargetFontType(platform::SystemLanguage language);

    const std::shared_ptr<platform::Font>& TargetFont() const { return _targetFont; }
    size_t RegisteredCount() const { return _texts.size(); }
    size_t GarbageCount() const { return _garbageFonts.size(); }

protected:
    void OnDestroy() override;

private:
    const std::map<FontType, std::string> _fontPaths{{FontType::JP, "Font/NotoSansJP-Black"},
                                                     {FontType::KR, "Font/RixYeoljeongdo_Pro_Regular"},
                                                     {FontType::EN, "Font/RixYeoljeongdo_Pro_Regular"}};
    const std::map<FontType, std::string> _fontNames{{FontType::JP, "NotoSansJP-Black"},
                                                     {FontType::KR, "RixYeoljeongdo_Pro_Regular"},
                                                     {FontType::EN, "RixYeoljeongdo_Pro_Regular"}};
    std::shared_ptr<platform::Font> _targetFont;
    std::set<IQvTextFont*> _texts;
    std::set<std::shared_ptr<platform::Font>> _garbageFonts;
    std::optional<LocaleManager::SubscriptionId> languageSubscription_;
};
