/*
 * Maps the members of CodeLocale to locale keys and fetches their texts. Keys builds the table,
 * GetKey looks a member up in it, and GetValue passes the key found to the LocaleManager.
 */
#include "foundation/locale/code_locale_manager.h"

#include <stdexcept>

#include "foundation/enum_info.h"
#include "foundation/locale/locale_manager.h"
#include "platform/format/format.h"

const std::map<CodeLocale, std::string>& CodeLocaleManager::Keys() {
    // Built on the first call and kept, so the references GetKey returns stay valid.
    static const std::map<CodeLocale, std::string> keys = [] {
        std::map<CodeLocale, std::string> built;
        for (CodeLocale member : EnumInfo<CodeLocale>::GetValues()) {
            built.emplace(member, platform::Format("Code.{0}", platform::EnumName(member)));
        }
        return built;
    }();
    return keys;
}

const std::string& CodeLocaleManager::GetKey(CodeLocale type) {
    auto found = Keys().find(type);
    if (found == Keys().end()) {
        throw std::out_of_range("no code text key for CodeLocale " + std::to_string(static_cast<int32_t>(type)));
    }
    return found->second;
}

std::string CodeLocaleManager::GetValue(CodeLocale type, std::span<const LocaleArg> args) {
    return LocaleManager::Instance().Get(GetKey(type), args);
}
