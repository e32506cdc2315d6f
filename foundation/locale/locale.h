#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/locale/locale_arg.h"

// A locale key that design records and widgets hand around in place of a text; its text comes from
// the LocaleManager when it is read.
class Locale {
public:
    Locale() = default;
    Locale(std::string key) : Key(std::move(key)) {}
    Locale(const char* key) : Key(key != nullptr ? key : "") {}
    virtual ~Locale() = default;

    std::string Key;

    virtual std::string GetValue() const;
    // Whether the key has a text; the text goes to `value`.
    virtual bool TryGet(std::optional<std::string>& value) const;
    bool IsNullOrEmpty() const { return Key.empty(); }
};

// A locale key with the arguments its text is formatted with.
class LocaleWithArgs : public Locale {
public:
    LocaleWithArgs(std::string key, std::vector<LocaleArg> args) : Locale(std::move(key)), _args(std::move(args)) {}
    template <std::derived_from<Locale> L>
    LocaleWithArgs(const L& locale, std::vector<LocaleArg> args) : Locale(locale.Key), _args(std::move(args)) {}
    LocaleWithArgs(std::string key) : Locale(std::move(key)) {}
    LocaleWithArgs(const char* key) : Locale(key) {}

    const std::vector<LocaleArg>& Args() const { return _args; }
    void SetArgs(std::vector<LocaleArg> args) { _args = std::move(args); }

    std::string GetValue() const override;
    bool TryGet(std::optional<std::string>& value) const override;

private:
    std::vector<LocaleArg> _args;
};
