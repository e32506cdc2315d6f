/*
 * Compares the texts of all supported languages with each other and with the keys the code uses.
 * Run reads the language list, checks what Settings offers against it, then loads each language
 * into a LoadedLanguage. The union of their keys and the code's keys becomes the required set that
 * every loaded language must cover. Last, texts that rules fill in or show beside a number are
 * checked for their placeholders. Only an unusable language list ends the run early.
 */
#include "apps/qarvo-data/language_check.h"

#include <array>
#include <deque>
#include <exception>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "apps/qarvo-data/settings_languages.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/locale/language_choice.h"
#include "foundation/locale/locale_manager.h"
#include "platform/assets/content_root.h"
#include "platform/format/format.h"

namespace {

using platform::SystemLanguage;

// Code texts that a rule fills with arguments, and how many it gives. A rule that formats other code
// texts with arguments adds its row here.
struct FormattedCodeTexts {
    // A view, not a copy: the array behind it must live as long as the row, as the constant arrays
    // below do.
    std::span<const CodeLocale> Texts;
    int32_t Arguments;
    const char* Rule;
};

constexpr CodeLocale kGradeNames[] = {CodeLocale::Types_Grade_Common, CodeLocale::Types_Grade_UnCommon,
                                      CodeLocale::Types_Grade_Rare,   CodeLocale::Types_Grade_Epic,
                                      CodeLocale::Types_Grade_Unique, CodeLocale::Types_Grade_Legendary};

constexpr CodeLocale kLevelResetRefund[] = {CodeLocale::Service_UI_ResetCharacterLevel};

// One row can cover many texts under the same rule: the first applies one argument to all six
// grade names.
constexpr FormattedCodeTexts kFormattedCodeTexts[] = {{kGradeNames, 1, "the grade name"},
                                                      {kLevelResetRefund, 1, "the level reset's gold refund"}};

// Code texts shown as they are, right after a number the rule writes itself.
constexpr std::array kUnitWords{CodeLocale::Extensions_TimeSpan_Day, CodeLocale::Extensions_TimeSpan_Hour,
                                CodeLocale::Extensions_TimeSpan_Minute, CodeLocale::Extensions_TimeSpan_Second};

// One supported language's texts, read from its file as start-up reads them.
struct LoadedLanguage {
    explicit LoadedLanguage(SystemLanguage language) : Name(platform::EnumToString(language)) {
        Texts.Init(language);
        // The load's outcome is not tested here; a missing file shows up as a language with no
        // keys, which Run reports.
        Texts.LoadFile(LanguageChoice::kLocaleRoot, LocaleManager::Type::Runtix_Resource);
    }

    std::string Name;
    LocaleManager Texts;
};

std::string Where(const LoadedLanguage& language, const std::string& key) {
    return "language " + language.Name + ", key " + key + ": ";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Formats the text with one marker per argument: the format must take them all, and every marker must
// show, or a placeholder the rule fills is missing.
std::optional<std::string> FormattedTextFault(const std::string& text, const FormattedCodeTexts& use) {
    std::vector<std::string> markers;
    // Each marker is the index between two control characters, which ordinary text does not
    // contain, so finding it proves that the placeholder was filled and not that the text happens
    // to hold a digit.
    for (int32_t index = 0; index < use.Arguments; ++index) markers.push_back("\x1f" + std::to_string(index) + "\x1f");
    const std::vector<platform::FormatArg> args(markers.begin(), markers.end());
    const auto formatted = platform::TryFormat(text, std::span<const platform::FormatArg>(args));
    const std::string given = std::to_string(use.Arguments) + (use.Arguments == 1 ? " argument" : " arguments");
    if (!formatted) return Quoted(text) + " cannot be formatted with the " + given + " that " + use.Rule + " gives";
    for (int32_t index = 0; index < use.Arguments; ++index) {
        // Formatting can succeed without using every argument. With one argument, "{0} grade"
        // passes, while plain "grade" formats well but shows no marker and is faulted.
        if (formatted->find(markers[static_cast<size_t>(index)]) == std::string::npos) {
            return Quoted(text) + " lacks the placeholder {" + std::to_string(index) + "} that " + use.Rule + " fills";
        }
    }
    return std::nullopt;
}

void CheckCodeTexts(const LoadedLanguage& language, std::vector<std::string>& faults) {
    std::optional<std::string> text;
    for (const FormattedCodeTexts& use : kFormattedCodeTexts) {
        for (CodeLocale member : use.Texts) {
            const std::string& key = CodeLocaleManager::GetKey(member);
            // A missing text is passed over because Run already reports it as "no text"; the same
            // holds for the unit words below.
            if (!language.Texts.TryGet(key, text, {})) continue;
            if (auto fault = FormattedTextFault(*text, use)) faults.push_back(Where(language, key) + *fault);
        }
    }
    for (CodeLocale word : kUnitWords) {
        const std::string& key = CodeLocaleManager::GetKey(word);
        if (!language.Texts.TryGet(key, text, {})) continue;
        // Shown unformatted, so a placeholder or an escaped brace would show as it is written.
        if (platform::TryFormat(*text) != *text) {
            faults.push_back(Where(language, key) + "the unit word " + Quoted(*text) +
                             " must hold no placeholder or brace: the number is written before it");
        }
    }
}

// Every key the code names and every key that some language has.
std::set<std::string> RequiredKeys(const std::deque<LoadedLanguage>& languages) {
    std::set<std::string> keys;
    for (const auto& [member, key] : CodeLocaleManager::Keys()) keys.insert(key);
    for (const LoadedLanguage& language : languages) {
        for (std::string& key : language.Texts.Keys()) keys.insert(std::move(key));
    }
    return keys;
}

}  // namespace

// The map goes from a text key to the good whose reward cells show that text. Lines receives one
// entry per language that loaded with texts, Faults everything found wrong.
LanguageReport LanguageCheck::Run(const std::map<std::string, std::string>& shownNames) {
    LanguageReport report;
    LocaleManager list;
    try {
        list.InitSupportedLanguageList(LanguageChoice::kSupportedLanguages);
    } catch (const std::exception& error) {
        report.Faults.push_back(std::string("languages: ") + LanguageChoice::kSupportedLanguages + ": " + error.what());
        return report;
    }
    // Without a language there is nothing to compare, so the run ends here instead of reporting
    // follow-on faults.
    if (list.SupportedLanguages().empty()) {
        report.Faults.push_back(std::string("languages: ") + LanguageChoice::kSupportedLanguages + " is missing or names no language");
        return report;
    }

    // Settings may offer only languages that start-up can load.
    const OfferedLanguages offered = OfferedLanguages::Read(platform::ContentRoot() / "Resources" / "Prefabs" / "Lobby.prefab");
    // A fault in reading the offer is noted, but the language files are still checked.
    if (!offered.Fault.empty()) report.Faults.push_back("languages: Settings: " + offered.Fault);
    for (const std::string& name : offered.Names) {
        bool supported = false;
        for (SystemLanguage language : list.SupportedLanguages()) supported = supported || platform::EnumToString(language) == name;
        if (!supported) {
            report.Faults.push_back("language " + name + ": Settings offers it, but " + LanguageChoice::kSupportedLanguages + " does not list it");
        }
    }

    // A deque leaves its other elements in place when one is added or removed at the end, so a
    // LoadedLanguage is built where it stays and is never moved.
    std::deque<LoadedLanguage> languages;
    for (SystemLanguage supported : list.SupportedLanguages()) {
        const LoadedLanguage& language = languages.emplace_back(supported);
        const size_t count = language.Texts.Keys().size();
        if (count == 0) {
            report.Faults.push_back("language " + language.Name + ": " +
                                    LocaleManager::CombinePath(LanguageChoice::kLocaleRoot, language.Name) + " is missing or holds no text");
            // Dropped so that an empty language gives one fault instead of one for every required
            // key. The message is built first, since the reference dies with the element.
            languages.pop_back();
        } else {
            report.Lines.push_back("language " + language.Name + ": " + std::to_string(count) + " texts");
        }
    }

    // Taken only after all languages are loaded, because a key found in one is demanded of the
    // rest: if A has x and y and B has only x, B is faulted for y.
    const std::set<std::string> required = RequiredKeys(languages);
    for (const LoadedLanguage& language : languages) {
        std::optional<std::string> text;
        for (const std::string& key : required) {
            if (!language.Texts.TryGet(key, text, {})) report.Faults.push_back(Where(language, key) + "no text");
        }
        for (const auto& [key, good] : shownNames) {
            // Required keys were checked in the loop above. A key outside that set is in no loaded
            // language, so it is faulted for each one without a lookup.
            if (required.contains(key)) continue;
            report.Faults.push_back(Where(language, key) + "no text for the name the reward cells of " + good + " show");
        }
        CheckCodeTexts(language, report.Faults);
    }
    return report;
}
