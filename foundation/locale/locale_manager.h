#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/locale/locale.h"
#include "foundation/singleton.h"
#include "platform/locale/system_language.h"

// The texts of the current language by key: chooses the language, reads its file from the packed
// resources, answers texts with argument formatting and tells the subscribers when the language
// changes. Main thread only.
class LocaleManager : public Singleton<LocaleManager> {
public:
    // Where a language file comes from.
    enum class Type : int32_t { Undefined = 0, Runtix_Resource = 1, Runtix_Bundle = 2 };
    using LanguageChanged = std::function<void(platform::SystemLanguage)>;
    using SubscriptionId = uint64_t;

    LocaleManager() = default;

    platform::SystemLanguage CurrentLanguage = platform::SystemLanguage::English;

    // Starts an empty table, reads the supported languages and makes `language` current: Chinese counts
    // as simplified Chinese, and a language outside the list gives English.
    void Init(std::string_view supportedLanguagePath, platform::SystemLanguage language);
    // Starts an empty table with `language` as the one supported and current language.
    void Init(platform::SystemLanguage language);
    // Reads the list from the packed resource at the path without its extension. A resource that is
    // missing leaves the list empty (logged); one that is not a JSON list of languages throws the
    // JSON reader's failure.
    void InitSupportedLanguageList(std::string_view filePath);
    // Adds the current language's file to the table (from the packed resources for Runtix_Resource;
    // nothing for any other type).
    void LoadFile(std::string_view rootPath, Type type);
    static std::string CombinePath(std::string_view rootpath, std::string_view subpath);

    // Adds the entries of a language file's text: one "key,text" per line (see the .cpp for the rules).
    void AddLocaleData(std::string_view data);
    void AddDynamicLocale(std::string_view data) { AddLocaleData(data); }

    // The key's text; the key itself when there is no text, the empty text for an empty key.
    std::string Get(std::string_view key) const;
    template <std::derived_from<Locale> L>
    std::string Get(const L& locale) const {
        return Get(std::string_view(locale.Key));
    }
    // The key's text formatted with the arguments; unformatted when formatting fails.
    std::string Get(std::string_view key, std::span<const LocaleArg> args) const;
    template <std::derived_from<Locale> L>
    std::string Get(const L& locale, std::span<const LocaleArg> args) const {
        return Get(std::string_view(locale.Key), args);
    }
    // Whether the key has a text; `value` is then the formatted text. `value` is the empty text for an
    // empty key or before any Init, and none for a key without a text.
    bool TryGet(std::string_view key, std::optional<std::string>& value, std::span<const LocaleArg> args) const;
    template <std::derived_from<Locale> L>
    bool TryGet(const L& locale, std::optional<std::string>& value, std::span<const LocaleArg> args) const {
        return TryGet(std::string_view(locale.Key), value, args);
    }
    std::string FormatParams(std::string_view value, std::span<const LocaleArg> args) const;

    std::vector<std::string> Keys() const { return _order; }
    std::span<const platform::SystemLanguage> SupportedLanguages() const { return _supportedLanguages; }

    SubscriptionId SubscribeLanguageChanged(LanguageChanged callback);
    void UnsubscribeLanguageChanged(SubscriptionId id);
    // Calls every subscriber with CurrentLanguage, in subscription order; those added or removed meanwhile
    // count from the next notification.
    void InvokeLanguageChanged();

private:
    void StartTable();
    void Store(std::string key, std::string text);

    std::vector<platform::SystemLanguage> _supportedLanguages{platform::SystemLanguage::Korean};
    std::optional<std::unordered_map<std::string, std::string>> _locales;
    std::vector<std::string> _order;
    std::vector<std::pair<SubscriptionId, LanguageChanged>> OnLanguageChanged;
    SubscriptionId _lastSubscription = 0;
};
