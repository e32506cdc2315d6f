#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/docdb/value.h"

namespace platform {

inline constexpr int kMaxValueNesting = 100;

// Values to and from JSON, for records (which declare their members once for JSON and so map to
// documents field by field) and for the stores, which keep documents as JSON text.
//
// The mapping is lossless both ways:
// - null, booleans, strings, arrays and objects map to themselves; an object becomes a map.
// - JSON integers are Integer values, JSON numbers with a fraction or exponent are Double values;
//   a double is always written with a decimal point, so 1.0 stays a double.
// - Types JSON lacks are written as an object with exactly one tag key:
//     {"$timestamp": <integer microseconds since the epoch, UTC>}
//     {"$bytes": "<standard Base64>"}
//     {"$double": "NaN" | "Infinity" | "-Infinity"}
// - A map key that starts with "$" is written with one more "$" in front ("$x" -> "$$x") so it can
//   never be mistaken for a tag, and read back with one "$" removed.
// The server-timestamp placeholder has no JSON form: writing it throws DocDbError(InvalidArgument),
// since a store must resolve it before storing.
// Reading JSON that breaks these rules (an integer beyond int64, a malformed tag) throws
// DocDbError(InvalidArgument).
// Arrays and maps nest at most kMaxValueNesting deep, a document's own fields counting as the first:
// deeper values are refused both ways (DocDbError(InvalidArgument)), since reading follows the nesting
// and a deeper text from a store or a peer would exhaust the stack, and what is written must read back.
Value ToValue(const nlohmann::json& json);
nlohmann::json ToJson(const Value& value);

// A JSON object as the top-level fields of a document, and back. Throws DocDbError(InvalidArgument)
// when the JSON is not an object.
Fields ToFields(const nlohmann::json& object);
nlohmann::json ToJson(const Fields& fields);

// The stored text of a document's fields: compact JSON in the form above. Strings must be valid
// UTF-8; anything else is refused with DocDbError(InvalidArgument) rather than stored altered.
std::string ToStoredText(const Fields& fields);
// Reads stored text back; text that is not such JSON throws DocDbError(DataLoss).
Fields FromStoredText(std::string_view text);

}  // namespace platform
