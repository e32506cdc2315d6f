#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/locale/locale_arg.h"

// The localised text of a key formatted with the arguments, as LocaleManager gives it (the key itself
// when it has no text), with a warning logged for a key without a text.
std::string GetLoggedLocale(std::string_view key, std::span<const LocaleArg> args = {});
