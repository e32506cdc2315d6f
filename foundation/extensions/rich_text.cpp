/*
 * Wraps text in fixed colour tags and cuts nicknames short.
 */
#include "foundation/extensions/rich_text.h"

namespace Extensions {

std::string ToGreenColorString(std::string_view s) { return "<color=#32FF00>" + std::string(s) + "</color>"; }

std::string ToGrayColorString(std::string_view s) { return "<color=#8C8C8C>" + std::string(s) + "</color>"; }

std::string TagRemoved(const std::optional<std::string>& nickname) {
    if (!nickname) return {};
    // Without a '#', find returns npos and substr keeps the whole name.
    return nickname->substr(0, nickname->find('#'));
}

}  // namespace Extensions
