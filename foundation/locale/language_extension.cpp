/*
 * Looks up a language's display name, written in that language, in a fixed table.
 */
#include "foundation/locale/language_extension.h"

#include <map>

std::string LanguageExtension::GetName(platform::SystemLanguage systemLanguage) {
    using enum platform::SystemLanguage;
    // Built on the first call and reused. The Hebrew entry ends in an invisible right-to-left
    // mark, U+200F, which is part of the returned string, so comparisons must allow for it.
    static const std::map<platform::SystemLanguage, std::string> names{
        {Arabic, "العربية"}, {Basque, "Euskara"}, {Bulgarian, "Български"}, {Catalan, "Català"},
        {Czech, "Čeština"}, {Danish, "Dansk"}, {Dutch, "Nederlands"}, {English, "English"},
        {Estonian, "Eesti"}, {Finnish, "Suomi"}, {French, "Français"}, {German, "Deutsche"},
        {Greek, "Ελληνικά"}, {Hebrew, "עברית\u200F"}, {Hungarian, "Magyar"}, {Icelandic, "Íslenska"},
        {Indonesian, "Bahasa Indonesia"}, {Italian, "Italiano"}, {Japanese, "日本語"}, {Korean, "한국어"},
        {Latvian, "Latviešu"}, {Lithuanian, "Lietuvių"}, {Norwegian, "Norsk"}, {Polish, "Polski"},
        {Portuguese, "Português"}, {Romanian, "Română"}, {Russian, "русский"}, {Slovak, "Slovenčina"},
        {Slovenian, "Slovenski"}, {Spanish, "Español"}, {Swedish, "Svenska"}, {Thai, "ไทย"},
        {Turkish, "Türkçe"}, {Ukrainian, "Українська"}, {Vietnamese, "TiếngViệt"},
        {ChineseSimplified, "简体中文"}, {ChineseTraditional, "繁體中文"},
    };
    auto found = names.find(systemLanguage);
    // The plain Chinese member has no entry, as the table names just the simplified and
    // traditional forms, so it comes back as its member name.
    return found == names.end() ? platform::EnumToString(systemLanguage) : found->second;
}
