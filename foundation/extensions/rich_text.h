#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Extensions {

// Rich-text colour tags around a text.
std::string ToGreenColorString(std::string_view s);
std::string ToGrayColorString(std::string_view s);
// A nickname without its "#tag" part; empty for an absent or empty nickname.
std::string TagRemoved(const std::optional<std::string>& nickname);

}  // namespace Extensions
