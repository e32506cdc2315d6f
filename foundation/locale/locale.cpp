/*
 * Forwards the reads of a locale key, with or without arguments, to the LocaleManager.
 */
#include "foundation/locale/locale.h"

#include "foundation/locale/locale_manager.h"

// Copies the key alone: a LocaleWithArgs passed as an argument loses its own arguments.
LocaleArg::LocaleArg(const Locale& locale) : key_(locale.Key) {}

std::string Locale::GetValue() const { return LocaleManager::Instance().Get(Key); }

bool Locale::TryGet(std::optional<std::string>& value) const { return LocaleManager::Instance().TryGet(Key, value, {}); }

std::string LocaleWithArgs::GetValue() const { return LocaleManager::Instance().Get(Key, _args); }

bool LocaleWithArgs::TryGet(std::optional<std::string>& value) const {
    return LocaleManager::Instance().TryGet(Key, value, _args);
}
