#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale/system_language.h"

namespace QARVO::Lobby::NickName {

// Which names a player may choose, tested as the name is typed.
class NickNameRules {
public:
    static constexpr size_t kMinLength = 2;
    static constexpr size_t kMaxLength = 10;

    // Every character allowed for the language; an empty name, and one that is not UTF-8, fail.
    static bool ValidateString(std::string_view utf8, platform::SystemLanguage language);
    // The whole test: no banned word, no space, not digits only, 2 to 10 UTF-16 units, and the
    // language's characters.
    static bool IsValid(std::string_view utf8, platform::SystemLanguage language, bool containsBannedWord);
    // The characters of a UTF-8 text; none when it is not UTF-8.
    static std::optional<std::u32string> Decode(std::string_view utf8);
};

}  // namespace QARVO::Lobby::NickName
