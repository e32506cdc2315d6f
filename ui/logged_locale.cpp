/*
 * Looks a locale key up and logs the ones that have no text.
 */
#include "ui/logged_locale.h"

#include <optional>

#include "foundation/locale/locale_manager.h"
#include "platform/core/log.h"

std::string GetLoggedLocale(std::string_view key, std::span<const LocaleArg> args) {
    std::optional<std::string> value;
    // A key reported as found but holding no value also counts as missing.
    if (LocaleManager::Instance().TryGet(key, value, args) && value) return *value;
    platform::Log::Warning("No text for the locale key \"" + std::string(key) + "\"");
    return LocaleManager::Instance().Get(key, args);
}
