/*
 * Converts document values to JSON and back, and to the text form of a document. Two recursive
 * walks do the work, ToValueAt with ObjectToValue for reading and ToJsonAt with FieldsToJson for
 * writing, each passing a depth that starts at 1 and grows by one per container. Types without a
 * JSON counterpart travel as one-key tagged objects, and key escaping keeps ordinary maps apart
 * from those. Refuse raises InvalidArgument, which FromStoredText turns into DataLoss.
 */
#include "platform/docdb/value_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/crypto/base64.h"
#include "platform/docdb/docdb_error.h"

namespace platform {
namespace {

constexpr const char* kTimestampTag = "$timestamp";
constexpr const char* kBytesTag = "$bytes";
constexpr const char* kDoubleTag = "$double";

[[noreturn]] void Refuse(const std::string& message) { throw DocDbError(DocDbErrorCode::InvalidArgument, message); }

// Each key with a leading "$" is escaped, tag or not: "$bytes" becomes "$$bytes" and "$$x" becomes
// "$$$x", so removing one "$" restores the key.
std::string EscapedKey(const std::string& key) { return key.starts_with('$') ? "$" + key : key; }

std::string UnescapedKey(const std::string& key) { return key.starts_with("$$") ? key.substr(1) : key; }

nlohmann::json DoubleToJson(double value) {
    // JSON has no literal for NaN or the infinities, and the library would dump them as null,
    // losing the value.
    if (std::isnan(value)) return {{kDoubleTag, "NaN"}};
    if (std::isinf(value)) return {{kDoubleTag, value > 0 ? "Infinity" : "-Infinity"}};
    return value;
}

// The caller has checked the tag with IsTag, so whatever is not a timestamp or bytes is handled as
// a double.
Value TaggedToValue(const std::string& tag, const nlohmann::json& body) {
    if (tag == kTimestampTag) {
        if (!body.is_number_integer()) Refuse("a \"$timestamp\" must hold integer microseconds");
        // is_number_integer is true for unsigned numbers as well, so a large one must be caught
        // before the conversion to int64 wraps it.
        if (body.is_number_unsigned() && body.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            Refuse("a \"$timestamp\" is out of range");
        }
        return Timestamp{body.get<int64_t>()};
    }
    if (tag == kBytesTag) {
        if (!body.is_string()) Refuse("a \"$bytes\" must hold Base64 text");
        auto bytes = Base64::TryDecode(body.get_ref<const std::string&>());
        if (!bytes) Refuse("a \"$bytes\" holds text that is not Base64");
        return std::move(*bytes);
    }
    const std::string text = body.is_string() ? body.get<std::string>() : std::string();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    Refuse("a \"$double\" must be \"NaN\", \"Infinity\" or \"-Infinity\"");
}

bool IsTag(const std::string& key) { return key == kTimestampTag || key == kBytesTag || key == kDoubleTag; }

// `depth` counts the arrays and maps around the value, the document's own fields being the first.
void CheckDepth(int depth) {
    // Depth 100 passes and 101 is refused. Only containers are checked, so a scalar inside the
    // hundredth container is fine at depth 101.
    if (depth > kMaxValueNesting) Refuse("values nest deeper than " + std::to_string(kMaxValueNesting) + " arrays and maps");
}

Value ToValueAt(const nlohmann::json& json, int depth);
nlohmann::json ToJsonAt(const Value& value, int depth);

Value ObjectToValue(const nlohmann::json& object, int depth) {
    // Tags are matched on the raw key, before unescaping: a lone "$bytes" is a tagged value, a
    // lone "$$bytes" a map with the key "$bytes". A tag name among several keys counts as a plain
    // key. The depth check comes after, because a tagged value is a scalar and adds no nesting.
    if (object.size() == 1 && IsTag(object.begin().key())) return TaggedToValue(object.begin().key(), object.begin().value());
    CheckDepth(depth);
    ValueMap map;
    for (const auto& [key, element] : object.items()) map.insert_or_assign(UnescapedKey(key), ToValueAt(element, depth + 1));
    return map;
}

nlohmann::json FieldsToJson(const Fields& fields, int depth) {
    CheckDepth(depth);
    auto object = nlohmann::json::object();
    for (const auto& [key, element] : fields) object[EscapedKey(key)] = ToJsonAt(element, depth + 1);
    return object;
}

Value ToValueAt(const nlohmann::json& json, int depth) {
    switch (json.type()) {
        case nlohmann::json::value_t::null: return nullptr;
        case nlohmann::json::value_t::boolean: return json.get<bool>();
        case nlohmann::json::value_t::number_integer: return json.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = json.get<uint64_t>();
            // The parser yields unsigned for non-negative integers, so ordinary values arrive here
            // too; 9223372036854775807 is accepted and one more is refused.
            if (value > static_cast<uint64_t>(INT64_MAX)) Refuse("the integer " + json.dump() + " is beyond 64 bits");
            return static_cast<int64_t>(value);
        }
        case nlohmann::json::value_t::number_float: return json.get<double>();
        case nlohmann::json::value_t::string: return json.get<std::string>();
        case nlohmann::json::value_t::array: {
            CheckDepth(depth);
            ValueArray array;
            array.reserve(json.size());
            for (const auto& element : json) array.push_back(ToValueAt(element, depth + 1));
            return array;
        }
        case nlohmann::json::value_t::object: return ObjectToValue(json, depth);
        default: Refuse("JSON of type " + std::string(json.type_name()) + " has no document value");
    }
}

nlohmann::json ToJsonAt(const Value& value, int depth) {
    switch (value.Type()) {
        case ValueType::Null: return nullptr;
        case ValueType::Boolean: return value.AsBool();
        case ValueType::Integer: return value.AsInteger();
        case ValueType::Double: return DoubleToJson(value.AsDouble());
        case ValueType::Timestamp: return {{kTimestampTag, value.AsTimestamp().microseconds}};
        case ValueType::String: return value.AsString();
        case ValueType::Bytes: return {{kBytesTag, Base64::Encode(value.AsBytes())}};
        case ValueType::Array: {
            CheckDepth(depth);
            auto array = nlohmann::json::array();
            for (const auto& element : value.AsArray()) array.push_back(ToJsonAt(element, depth + 1));
            return array;
        }
        case ValueType::Map: return FieldsToJson(value.AsMap(), depth);
        case ValueType::ServerTimestamp: Refuse("the server-timestamp placeholder has no stored form");
    }
    Refuse("unknown value type");
}

}  // namespace

Value ToValue(const nlohmann::json& json) { return ToValueAt(json, 1); }

nlohmann::json ToJson(const Value& value) { return ToJsonAt(value, 1); }

Fields ToFields(const nlohmann::json& object) {
    if (!object.is_object()) Refuse("document fields must be a JSON object, not " + std::string(object.type_name()));
    Value value = ObjectToValue(object, 1);
    // ObjectToValue returns a scalar for a lone tag, so {"$timestamp": 5} arrives here as a
    // Timestamp and is refused.
    if (value.Type() != ValueType::Map) Refuse("document fields cannot be a single tagged value");
    return std::move(value.AsMap());
}

nlohmann::json ToJson(const Fields& fields) { return FieldsToJson(fields, 1); }

std::string ToStoredText(const Fields& fields) {
    try {
        // The UTF-8 check happens inside dump, which by default throws on a bad sequence instead
        // of replacing it.
        return ToJson(fields).dump();
    } catch (const nlohmann::json::exception& error) {
        Refuse(std::string("a field name or text value is not valid UTF-8: ") + error.what());
    }
}

Fields FromStoredText(std::string_view text) {
    try {
        return ToFields(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        throw DocDbError(DocDbErrorCode::DataLoss, std::string("a stored document is not valid JSON: ") + error.what());
    } catch (const DocDbError& error) {
        // The text comes from storage and not from a caller's argument, so a refusal in ToFields,
        // such as a malformed tag or too deep nesting, changes its code to DataLoss and keeps its
        // message.
        throw DocDbError(DocDbErrorCode::DataLoss, std::string("a stored document cannot be read: ") + error.what());
    }
}

}  // namespace platform
