#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::anim_json {

// Readers for the animation files that fail with an AnimationDataError naming `where` (the file and
// the place in it) instead of a bare JSON error.

nlohmann::json Parse(std::string_view text, std::string_view where);
const nlohmann::json& Member(const nlohmann::json& object, std::string_view key, std::string_view where);
const nlohmann::json* OptionalMember(const nlohmann::json& object, std::string_view key, std::string_view where);
float Number(const nlohmann::json& value, std::string_view where);
bool Flag(const nlohmann::json& value, std::string_view where);
std::string Text(const nlohmann::json& value, std::string_view where);
const nlohmann::json& Array(const nlohmann::json& value, std::string_view where);
const nlohmann::json& Object(const nlohmann::json& value, std::string_view where);

// `where` narrowed to one entry of a list in it: "<where> <what> <index>".
std::string Place(std::string_view where, std::string_view what, size_t index);

[[noreturn]] void Fail(std::string_view where, std::string_view problem);

}  // namespace platform::anim_json
