#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A point in time: microseconds since 1970-01-01T00:00:00 UTC.
struct Timestamp {
    int64_t microseconds = 0;

    static Timestamp Now();
    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

using Bytes = std::vector<uint8_t>;

class Value;
using ValueArray = std::vector<Value>;
// Keys are kept in byte order, so a map's fields always come out in the same order.
using ValueMap = std::map<std::string, Value, std::less<>>;
// The top-level fields of a document.
using Fields = ValueMap;

// In the order values of different types sort in (see CompareValues): numbers of both kinds sort
// together, by value.
enum class ValueType { Null, Boolean, Integer, Double, Timestamp, String, Bytes, Array, Map, ServerTimestamp };

std::string_view ValueTypeName(ValueType type);

// One field value of a document. Integers and doubles stay distinct types (1 and 1.0 round-trip as
// what they were). ServerTimestamp() is a placeholder that the store replaces with its own clock when
// the write commits; it never comes back from a read.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data_(value) {}
    // Any integer type; an unsigned value above the int64 range is refused with DocDbError(InvalidArgument).
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I value) : data_(CheckedInteger(value)) {}
    Value(double value) : data_(value) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(std::string_view value) : data_(std::string(value)) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(Timestamp value) : data_(value) {}
    Value(Bytes value) : data_(std::move(value)) {}
    Value(ValueArray value) : data_(std::move(value)) {}
    Value(ValueMap value) : data_(std::move(value)) {}

    static Value ServerTimestamp();

    ValueType Type() const;
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsServerTimestamp() const { return Type() == ValueType::ServerTimestamp; }
    // Whether this value or anything nested in it is the server-timestamp placeholder.
    bool HoldsServerTimestamp() const;

    // Each accessor throws DocDbError(InvalidArgument) naming both types when the value is another type.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    // An integer or a double, as a double.
    double AsNumber() const;
    const std::string& AsString() const;
    Timestamp AsTimestamp() const;
    const Bytes& AsBytes() const;
    const ValueArray& AsArray() const;
    const ValueMap& AsMap() const;
    ValueArray& AsArray();
    ValueMap& AsMap();

    // Same type and same content: Value(1) != Value(1.0). Queries compare with CompareValues instead.
    friend bool operator==(const Value&, const Value&) = default;

private:
    struct ServerTimestampMarker {
        friend bool operator==(ServerTimestampMarker, ServerTimestampMarker) { return true; }
    };
    template <std::integral I>
    static int64_t CheckedInteger(I value) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
            if (value > static_cast<uint64_t>(INT64_MAX)) ThrowIntegerOutOfRange();
        }
        return static_cast<int64_t>(value);
    }
    [[noreturn]] static void ThrowIntegerOutOfRange();
    [[noreturn]] void ThrowWrongType(ValueType wanted) const;

    std::variant<std::monostate, bool, int64_t, double, Timestamp, std::string, Bytes, ValueArray, ValueMap,
                 ServerTimestampMarker>
        data_;
};

}  // namespace platform
