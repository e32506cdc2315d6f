/*
 * Orders values across types and within them. CompareValues ranks the types first and looks at
 * content only when the ranks tie; arrays and maps call it again for their elements. Results are
 * exactly -1, 0 or 1, which lets each level pass a nested result straight up.
 */
#include "platform/docdb/value_order.h"

#include <cmath>

namespace platform {
namespace {

template <class T>
int Sign(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareNumbers(const Value& a, const Value& b) {
    // Two integers are compared as int64, with no floating point involved.
    if (a.Type() == ValueType::Integer && b.Type() == ValueType::Integer) return Sign(a.AsInteger(), b.AsInteger());
    // long double holds every int64 exactly on the platforms we build for, so mixed comparisons are exact.
    const long double x = a.Type() == ValueType::Integer ? a.AsInteger() : a.AsDouble();
    const long double y = b.Type() == ValueType::Integer ? b.AsInteger() : b.AsDouble();
    const bool xNan = std::isnan(x);
    const bool yNan = std::isnan(y);
    // NaN sorts before other numbers and ties with itself, which plain < cannot give: NaN against
    // 5 is Sign(false, true), so -1.
    if (xNan || yNan) return Sign(!xNan, !yNan);
    return Sign(x, y);
}

int CompareArrays(const ValueArray& a, const ValueArray& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (const int order = CompareValues(a[i], b[i]); order != 0) return order;
    }
    // With equal leading elements the shorter array comes first: [1, 2] before [1, 2, 3], while
    // [2] comes after [1, 9].
    return Sign(a.size(), b.size());
}

int CompareMaps(const ValueMap& a, const ValueMap& b) {
    auto left = a.begin();
    auto right = b.begin();
    for (; left != a.end() && right != b.end(); ++left, ++right) {
        // Entries are compared pairwise in key order, key before value: {a: 9} sorts before {b:
        // 1}, and {a: 2} after {a: 1, b: 0}. Size decides only when one map runs out with no
        // difference found.
        if (const int order = left->first.compare(right->first); order != 0) return order < 0 ? -1 : 1;
        if (const int order = CompareValues(left->second, right->second); order != 0) return order;
    }
    return Sign(a.size(), b.size());
}

}  // namespace

int TypeRank(ValueType type) {
    switch (type) {
        case ValueType::Null: return 0;
        case ValueType::Boolean: return 1;
        // The shared rank lets 1 and 1.0 be compared by value, and so tie.
        case ValueType::Integer:
        case ValueType::Double: return 2;
        case ValueType::Timestamp: return 3;
        case ValueType::String: return 4;
        case ValueType::Bytes: return 5;
        case ValueType::Array: return 6;
        case ValueType::Map: return 7;
        case ValueType::ServerTimestamp: return 8;
    }
    return 9;
}

int CompareValues(const Value& a, const Value& b) {
    // Past this line both values have the same type or are an integer and a double, so the
    // accessors used on b below match its type.
    if (const int rank = Sign(TypeRank(a.Type()), TypeRank(b.Type())); rank != 0) return rank;
    switch (a.Type()) {
        case ValueType::Boolean: return Sign(a.AsBool(), b.AsBool());
        case ValueType::Integer:
        case ValueType::Double: return CompareNumbers(a, b);
        case ValueType::Timestamp: return Sign(a.AsTimestamp(), b.AsTimestamp());
        case ValueType::String: {
            const int order = a.AsString().compare(b.AsString());
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
        case ValueType::Bytes: return Sign(a.AsBytes(), b.AsBytes());
        case ValueType::Array: return CompareArrays(a.AsArray(), b.AsArray());
        case ValueType::Map: return CompareMaps(a.AsMap(), b.AsMap());
        // Null and the placeholder carry no content, so two of a kind tie.
        default: return 0;
    }
}

}  // namespace platform
