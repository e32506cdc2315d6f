/*
 * Holds the current language's texts in a hash table, with a separate list of keys in the order
 * they were first added. Init empties both and settles the language, LoadFile then reads the file
 * named after it, and AddLocaleData parses that file line by line into Store. Get and TryGet read
 * the table and pass the text through FormatParams. Changing the language does not notify by
 * itself: InvokeLanguageChanged has to be called once the texts are loaded.
 */
#include "foundation/locale/locale_manager.h"

#include <algorithm>

#include "foundation/locale/locale_line.h"
#include "foundation/table_reader/json_reader.h"
#include "foundation/table_reader/line_text_reader.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/format/format.h"

void LocaleManager::StartTable() {
    // An engaged but empty table differs from none: TryGet gives no value for an unknown key in
    // the first case and an empty text in the second.
    _locales.emplace();
    _order.clear();
}

void LocaleManager::Init(std::string_view supportedLanguagePath, platform::SystemLanguage language) {
    StartTable();
    InitSupportedLanguageList(supportedLanguagePath);
    // Mapped before the search, so the supported list has to name ChineseSimplified for this to
    // succeed.
    if (language == platform::SystemLanguage::Chinese) language = platform::SystemLanguage::ChineseSimplified;
    const bool supported = std::find(_supportedLanguages.begin(), _supportedLanguages.end(), language) != _supportedLanguages.end();
    CurrentLanguage = supported ? language : platform::SystemLanguage::English;
}

void LocaleManager::Init(platform::SystemLanguage language) {
    StartTable();
    _supportedLanguages = {language};
    CurrentLanguage = language;
}

void LocaleManager::InitSupportedLanguageList(std::string_view filePath) {
    std::string path(filePath);
    // A dot counts as an extension when it follows the last slash: "Locale/Supported.json" becomes
    // "Locale/Supported", while "a.b/list" stays whole.
    if (const size_t slash = path.rfind('/'), dot = path.rfind('.'); dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        path.erase(dot);
    }
    auto resource = platform::Resources::Shared().Load<platform::TextAsset>(path);
    if (!resource) {
        platform::Log::Error("The supported-language list \"" + path + "\" is missing");
        // With the list empty, Init falls back to English whatever was asked for.
        _supportedLanguages.clear();
        return;
    }
    _supportedLanguages = JsonReader<std::vector<platform::SystemLanguage>, platform::SystemLanguage>::ReadFrom(resource->Text());
}

void LocaleManager::LoadFile(std::string_view rootPath, Type type) {
    if (type != Type::Runtix_Resource) return AddLocaleData({});
    // For the root "Locale" and Korean this gives "Locale/Korean". If that resource is missing,
    // the table stays as it was and nothing is logged.
    const std::string path = CombinePath(rootPath, platform::EnumToString(CurrentLanguage));
    if (auto resource = platform::Resources::Shared().Load<platform::TextAsset>(path)) AddLocaleData(resource->Text());
}

std::string LocaleManager::CombinePath(std::string_view rootpath, std::string_view subpath) {
    if (!rootpath.empty() && rootpath.back() == ':') return std::string(rootpath) + std::string(subpath);
    return std::string(rootpath) + "/" + std::string(subpath);
}

void LocaleManager::AddLocaleData(std::string_view data) {
    if (data.empty()) return;
    // Texts can be added before any Init; the table then starts here.
    if (!_locales) StartTable();
    for (const std::string_view line : LineTextReader::SplitLineViews(data)) {
        if (auto entry = ParseLocaleLine(line)) Store(std::move(entry->key), std::move(entry->text));
    }
}

void LocaleManager::Store(std::string key, std::string text) {
    // A repeated key takes the newer text but keeps its first place in the order. The key is
    // passed as a copy because it is moved into the list below.
    auto [place, added] = _locales->insert_or_assign(key, std::move(text));
    if (added) _order.push_back(std::move(key));
}

std::string LocaleManager::Get(std::string_view key) const {
    if (key.empty()) return {};
    if (!_locales) return std::string(key);
    auto found = _locales->find(std::string(key));
    return found == _locales->end() ? std::string(key) : found->second;
}

std::string LocaleManager::Get(std::string_view key, std::span<const LocaleArg> args) const {
    return FormatParams(Get(key), args);
}

bool LocaleManager::TryGet(std::string_view key, std::optional<std::string>& value, std::span<const LocaleArg> args) const {
    value = std::string();
    if (key.empty() || !_locales) return false;
    auto found = _locales->find(std::string(key));
    if (found == _locales->end()) {
        value.reset();
        return false;
    }
    value = FormatParams(found->second, args);
    return true;
}

std::string LocaleManager::FormatParams(std::string_view value, std::span<const LocaleArg> args) const {
    // Without arguments the text skips formatting, so placeholders in it stay visible.
    if (args.empty()) return std::string(value);
    std::vector<platform::FormatArg> mapped;
    mapped.reserve(args.size());
    for (const auto& arg : args) {
        if (arg.Key()) {
            // The argument's own text is fetched without arguments, so placeholders inside it are
            // not filled.
            mapped.emplace_back(Get(*arg.Key()));
        } else {
            mapped.push_back(arg.Value());
        }
    }
    auto formatted = platform::TryFormat(value, std::span<const platform::FormatArg>(mapped));
    return formatted ? *formatted : std::string(value);
}

LocaleManager::SubscriptionId LocaleManager::SubscribeLanguageChanged(LanguageChanged callback) {
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer subscriber.
    OnLanguageChanged.emplace_back(++_lastSubscription, std::move(callback));
    return _lastSubscription;
}

void LocaleManager::UnsubscribeLanguageChanged(SubscriptionId id) {
    std::erase_if(OnLanguageChanged, [id](const auto& subscriber) { return subscriber.first == id; });
}

void LocaleManager::InvokeLanguageChanged() {
    // Iterates over a copy so that callbacks may subscribe or unsubscribe. One removed during the
    // round is still called in it, so what it captures must live until the round ends.
    const auto subscribers = OnLanguageChanged;
    for (const auto& [id, callback] : subscribers) callback(CurrentLanguage);
}
