/*
 * Implements the typed value that document fields are made of. The variant's active alternative is
 * the type, and the accessors check it before reading, so a mismatch surfaces as a DocDbError and
 * not as the variant's own exception. Arrays and maps hold further values, which the placeholder
 * search walks recursively.
 */
#include "platform/docdb/value.h"

#include <chrono>

#include "platform/docdb/docdb_error.h"

namespace platform {

Timestamp Timestamp::Now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Finer clock ticks are cut to whole microseconds: 1,999 ns past the epoch becomes 1.
    return Timestamp{std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count()};
}

std::string_view ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Null: return "null";
        case ValueType::Boolean: return "boolean";
        case ValueType::Integer: return "integer";
        case ValueType::Double: return "double";
        case ValueType::Timestamp: return "timestamp";
        case ValueType::String: return "string";
        case ValueType::Bytes: return "bytes";
        case ValueType::Array: return "array";
        case ValueType::Map: return "map";
        case ValueType::ServerTimestamp: return "server timestamp";
    }
    // Reached only by a number cast to the enum that matches no enumerator; a new enumerator needs
    // its own case above.
    return "unknown";
}

Value Value::ServerTimestamp() {
    // The marker type is private to Value, so outside code gets a fresh placeholder from here; the
    // assignment switches the variant from null to the marker.
    Value value;
    value.data_ = ServerTimestampMarker{};
    return value;
}

// The variant index is used as the enum value, so both lists must keep the same order: double is
// alternative 3 and ValueType::Double is 3. Reordering one alone would mislabel values.
ValueType Value::Type() const { return static_cast<ValueType>(data_.index()); }

bool Value::HoldsServerTimestamp() const {
    switch (Type()) {
        case ValueType::ServerTimestamp: return true;
        case ValueType::Array:
            // The search ends at the first hit, at whatever depth: a map holding an array that
            // holds the placeholder yields true. Empty containers yield false.
            for (const auto& element : AsArray()) {
                if (element.HoldsServerTimestamp()) return true;
            }
            return false;
        case ValueType::Map:
            for (const auto& [key, element] : AsMap()) {
                if (element.HoldsServerTimestamp()) return true;
            }
            return false;
        default: return false;
    }
}

bool Value::AsBool() const {
    if (Type() != ValueType::Boolean) ThrowWrongType(ValueType::Boolean);
    return std::get<bool>(data_);
}

int64_t Value::AsInteger() const {
    if (Type() != ValueType::Integer) ThrowWrongType(ValueType::Integer);
    return std::get<int64_t>(data_);
}

double Value::AsDouble() const {
    if (Type() != ValueType::Double) ThrowWrongType(ValueType::Double);
    return std::get<double>(data_);
}

double Value::AsNumber() const {
    // Integers beyond 2^53 may round here: 9007199254740993 becomes 9007199254740992. A value that
    // is no number fails in AsDouble, so the message names double as the wanted type.
    if (Type() == ValueType::Integer) return static_cast<double>(std::get<int64_t>(data_));
    return AsDouble();
}

const std::string& Value::AsString() const {
    if (Type() != ValueType::String) ThrowWrongType(ValueType::String);
    return std::get<std::string>(data_);
}

Timestamp Value::AsTimestamp() const {
    if (Type() != ValueType::Timestamp) ThrowWrongType(ValueType::Timestamp);
    return std::get<Timestamp>(data_);
}

const Bytes& Value::AsBytes() const {
    if (Type() != ValueType::Bytes) ThrowWrongType(ValueType::Bytes);
    return std::get<Bytes>(data_);
}

const ValueArray& Value::AsArray() const {
    if (Type() != ValueType::Array) ThrowWrongType(ValueType::Array);
    return std::get<ValueArray>(data_);
}

const ValueMap& Value::AsMap() const {
    if (Type() != ValueType::Map) ThrowWrongType(ValueType::Map);
    return std::get<ValueMap>(data_);
}

// The non-const overloads hand out the stored container itself, so edits change this value. The
// reference is invalid once the value is assigned another type.
ValueArray& Value::AsArray() {
    if (Type() != ValueType::Array) ThrowWrongType(ValueType::Array);
    return std::get<ValueArray>(data_);
}

ValueMap& Value::AsMap() {
    if (Type() != ValueType::Map) ThrowWrongType(ValueType::Map);
    return std::get<ValueMap>(data_);
}

void Value::ThrowIntegerOutOfRange() {
    throw DocDbError(DocDbErrorCode::InvalidArgument, "an unsigned integer above 2^63-1 does not fit a stored integer");
}

void Value::ThrowWrongType(ValueType wanted) const {
    throw DocDbError(DocDbErrorCode::InvalidArgument, std::string("the value is a ") +
                                                          std::string(ValueTypeName(Type())) + ", not a " +
                                                          std::string(ValueTypeName(wanted)));
}

}  // namespace platform
