#pragma once

#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/json/json_type_name.h"
#include "foundation/math/vector2.h"

// The engine's 2D vector in JSON: its components under "x" and "y".
template <>
struct JsonMembersOf<Vector2> {
    static constexpr std::string_view kTypeName = "Qarvo.Engine.Vector2";
    static constexpr std::string_view kModule = JsonModules::Engine;
    static constexpr auto Members() { return std::tuple{Member("x", &Vector2::x), Member("y", &Vector2::y)}; }
};
