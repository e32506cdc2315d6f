/*
 * Holds the non-template helpers behind the document reader and writer: the wrong-kind error, the
 * kind check built on it, and the conversions between date-times and timestamps. The error text
 * gets its field path later, from the catch blocks in the header.
 */
#include "player/db/document_fields.h"

#include <string>

#include "platform/docdb/timestamp_time.h"

namespace QARVO::Model::DB::document_detail {

void ThrowMismatch(std::string_view expected, const platform::Value& value) {
    throw JsonReadError("expected " + std::string(expected) + ", found " + std::string(platform::ValueTypeName(value.Type())));
}

void ExpectType(const platform::Value& value, platform::ValueType type, std::string_view expected) {
    if (value.Type() != type) ThrowMismatch(expected, value);
}

platform::Value FromDateTime(platform::DateTime time) { return platform::Value(platform::DateTimeToTimestamp(time)); }

platform::DateTime ToDateTime(platform::Timestamp timestamp) { return platform::TimestampToDateTime(timestamp); }

}  // namespace QARVO::Model::DB::document_detail
