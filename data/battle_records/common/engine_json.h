/*
 * Describes vectors and colours to the JSON layer. The platform types are described from outside,
 * by specializing JsonMembersOf, while Color32 is declared here and carries its own member list.
 * The names given to Member are the stored keys, so changing one breaks the reading of existing
 * data.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/json/json_type_name.h"
#include "platform/render/color.h"
#include "platform/scene/vector3.h"

// The engine values that battle records store, in JSON: vectors and colours by their components.

template <>
struct JsonMembersOf<platform::Vector3> {
    // Part of the data format, like the keys, and independent of the C++ type's name.
    static constexpr std::string_view kTypeName = "Qarvo.Engine.Vector3";
    static constexpr std::string_view kModule = JsonModules::Engine;
    static constexpr auto Members() {
        return std::tuple{Member("x", &platform::Vector3::x), Member("y", &platform::Vector3::y), Member("z", &platform::Vector3::z)};
    }
};

template <>
struct JsonMembersOf<platform::Color> {
    static constexpr std::string_view kTypeName = "Qarvo.Engine.Color";
    static constexpr std::string_view kModule = JsonModules::Engine;
    static constexpr auto Members() {
        return std::tuple{Member("r", &platform::Color::r), Member("g", &platform::Color::g), Member("b", &platform::Color::b),
                          Member("a", &platform::Color::a)};
    }
};

// A colour of four bytes.
struct Color32 {
    // Channels run from 0 to 255; alpha also starts at 0, so a default Color32 is fully
    // transparent.
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr std::string_view kJsonTypeName = "Qarvo.Engine.Color32";
    static constexpr auto JsonMembers() {
        return std::tuple{Member("r", &Color32::r), Member("g", &Color32::g), Member("b", &Color32::b), Member("a", &Color32::a)};
    }
};
