/*
 * Gives checked access to parsed JSON: the value readers test the type first, and a mismatch ends
 * in Fail, whose message starts with the place. Parse produces the document, Member and
 * OptionalMember step into an object, and the other readers convert a value or pass it through.
 * Member, Array, Object and OptionalMember hand back references or pointers into the caller's
 * document, so that document must outlive them.
 */
#include "platform/anim/json_fields.h"

#include <cmath>

#include "platform/anim/animation_data_error.h"

namespace platform::anim_json {

void Fail(std::string_view where, std::string_view problem) {
    throw AnimationDataError(std::string(where) + ": " + std::string(problem));
}

nlohmann::json Parse(std::string_view text, std::string_view where) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Fail does not return, so the function needs no return after the catch.
        Fail(where, std::string("not valid JSON: ") + error.what());
    }
}

const nlohmann::json* OptionalMember(const nlohmann::json& object, std::string_view key, std::string_view where) {
    if (!object.is_object()) Fail(where, "expected an object");
    auto found = object.find(key);
    // A member that is present with the value null still gives a pointer; nullptr means only that
    // the key is absent.
    return found == object.end() ? nullptr : &*found;
}

const nlohmann::json& Member(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const nlohmann::json* member = OptionalMember(object, key, where);
    if (member == nullptr) Fail(where, "\"" + std::string(key) + "\" is missing");
    return *member;
}

float Number(const nlohmann::json& value, std::string_view where) {
    if (!value.is_number()) Fail(where, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) Fail(where, "expected a finite number");
    return static_cast<float>(number);
}

bool Flag(const nlohmann::json& value, std::string_view where) {
    if (!value.is_boolean()) Fail(where, "expected true or false");
    return value.get<bool>();
}

std::string Text(const nlohmann::json& value, std::string_view where) {
    if (!value.is_string()) Fail(where, "expected a string");
    return value.get<std::string>();
}

const nlohmann::json& Array(const nlohmann::json& value, std::string_view where) {
    if (!value.is_array()) Fail(where, "expected an array");
    return value;
}

std::string Place(std::string_view where, std::string_view what, size_t index) {
    return std::string(where) + " " + std::string(what) + " " + std::to_string(index);
}

const nlohmann::json& Object(const nlohmann::json& value, std::string_view where) {
    if (!value.is_object()) Fail(where, "expected an object");
    return value;
}

}  // namespace platform::anim_json
