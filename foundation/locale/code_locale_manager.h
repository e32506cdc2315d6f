#pragma once

#include <map>
#include <span>
#include <string>

#include "foundation/locale/code_locale.h"
#include "foundation/locale/locale_arg.h"

// The locale keys of the fixed code texts: "Code." and the identifier's name.
class CodeLocaleManager {
public:
    // Throws std::out_of_range for a value that is not a member.
    static const std::string& GetKey(CodeLocale type);
    // The key's text formatted with the arguments (the key itself when the language has no text for it).
    static std::string GetValue(CodeLocale type, std::span<const LocaleArg> args = {});
    static const std::map<CodeLocale, std::string>& Keys();
};
