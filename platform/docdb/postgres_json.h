#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// JSON text for a JSONB column. JSONB keeps numbers as decimals and prints them back in positional
// notation, so a double written as 1e+16 would come back as the integer 10000000000000000. This writer
// puts every non-integer number in positional notation with a fractional digit (1e+16 becomes
// "10000000000000000.0"), which JSONB keeps as it is and which reads back as the same double.
std::string PostgresJsonText(const nlohmann::json& json);

}  // namespace platform
