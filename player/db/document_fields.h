#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/json/json_member.h"
#include "foundation/type_traits.h"
#include "data/json/json_read_error.h"
#include "platform/datetime/date_time.h"
#include "platform/docdb/value.h"

// Documents to and from the field values of the document database, through the same member lists
// (JsonMembers) that the design records declare: a field's name is the member's name. Date-times are
// stored as timestamps (UTC), records and maps with text keys as maps, lists as arrays, enumerations
// as their numbers.
//
// Reading is for documents that come from outside: a field the document lacks keeps the value the
// constructor gave, unknown fields are skipped, a null list reads as empty, and a value of the wrong
// kind, a number out of the member's range or a list longer than kMaxListLength throws JsonReadError
// naming the field ("Characters[2].Level: expected an integer, found a string").

namespace QARVO::Model::DB {

// Checked on reading, for text-keyed maps as well as lists; exactly 10000 entries still pass.
inline constexpr size_t kMaxListLength = 10000;

// Declared ahead because the list, map and member helpers below call these two templates, which in
// turn call the helpers.
template <class T>
platform::Value ToDocumentValue(const T& value);
template <class T>
void ReadDocumentValue(const platform::Value& value, T& out);

namespace document_detail {

using QARVO::IsOptional;
using QARVO::IsSharedPointer;
using QARVO::IsTextMap;
using QARVO::IsVector;

// Depends on T so that the static_assert using it fires just for a type that reaches the last
// branch, not as soon as the template is parsed.
template <class T>
inline constexpr bool kUnsupported = false;

[[noreturn]] void ThrowMismatch(std::string_view expected, const platform::Value& value);
void ExpectType(const platform::Value& value, platform::ValueType type, std::string_view expected);

platform::Value FromDateTime(platform::DateTime time);
// Times outside the range of a date-time are held at its ends.
platform::DateTime ToDateTime(platform::Timestamp timestamp);

template <class T>
void ReadInteger(const platform::Value& value, T& out) {
    ExpectType(value, platform::ValueType::Integer, "an integer");
    const int64_t number = value.AsInteger();
    bool inRange;
    if constexpr (std::is_unsigned_v<T>) {
        // The sign is tested before the cast, since -1 as uint64_t would be a huge number. For a
        // uint8_t member 255 passes, while 256 and -1 fail.
        inRange = number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<T>::max();
    } else {
        inRange = number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
    }
    if (!inRange) throw JsonReadError(std::to_string(number) + " is out of range");
    out = static_cast<T>(number);
}

template <class T>
void ReadList(const platform::Value& value, std::vector<T>& out) {
    out.clear();
    if (value.IsNull()) return;
    ExpectType(value, platform::ValueType::Array, "a list");
    const auto& elements = value.AsArray();
    // Comes before reserve, so an oversized list is refused before memory is set aside for it.
    if (elements.size() > kMaxListLength) {
        throw JsonReadError("a list of " + std::to_string(elements.size()) + " entries is longer than " +
                            std::to_string(kMaxListLength));
    }
    out.reserve(elements.size());
    for (size_t index = 0; index < elements.size(); ++index) {
        try {
            // Each element starts from its default value, so a record in the list keeps its
            // defaults for fields its map lacks.
            T element{};
            ReadDocumentValue(elements[index], element);
            out.push_back(std::move(element));
        } catch (JsonReadError& error) {
            // Context is added from the inside out as the error passes through: for
            // "Characters[2].Level", Level first, then index 2, then Characters. The catch is by
            // reference, so the plain rethrow carries the added part on.
            error.AddIndexContext(index);
            throw;
        }
    }
}

template <class Map>
void ReadTextMap(const platform::Value& value, Map& out) {
    out.clear();
    if (value.IsNull()) return;
    ExpectType(value, platform::ValueType::Map, "a map");
    if (value.AsMap().size() > kMaxListLength) throw JsonReadError("a map longer than " + std::to_string(kMaxListLength));
    for (const auto& [key, entry] : value.AsMap()) {
        try {
            typename Map::mapped_type element{};
            ReadDocumentValue(entry, element);
            out.emplace(key, std::move(element));
        } catch (JsonReadError& error) {
            // The entry's key takes the place that the index has in a list.
            error.AddMemberContext(key);
            throw;
        }
    }
}

template <class Owner, class Record, class Field>
void WriteMember(platform::Fields& fields, const JsonField<Owner, Field>& member, const Record& record) {
    fields[std::string(member.Name)] = ToDocumentValue(record.*member.Pointer);
}
template <class Owner, class Record, class Value>
void WriteMember(platform::Fields& fields, const JsonProperty<Owner, Value>& member, const Record& record) {
    fields[std::string(member.Name)] = ToDocumentValue((record.*member.Get)());
}
template <class Owner, class Record, class Value>
void WriteMember(platform::Fields& fields, const JsonReadOnly<Owner, Value>& member, const Record& record) {
    fields[std::string(member.Name)] = ToDocumentValue((record.*member.Get)());
}

template <class Owner, class Record, class Field>
void ReadMember(const platform::Value& value, const JsonField<Owner, Field>& member, Record& record) {
    ReadDocumentValue(value, record.*member.Pointer);
}
template <class Owner, class Record, class Value>
void ReadMember(const platform::Value& value, const JsonProperty<Owner, Value>& member, Record& record) {
    // Read into a local first, so the setter gets a complete value and is not called at all when
    // the read throws.
    std::decay_t<Value> read{};
    ReadDocumentValue(value, read);
    (record.*member.Set)(std::move(read));
}
// A read-only member is written to the document but ignored on reading, so a stored value of the
// wrong kind raises no error here.
template <class Owner, class Record, class Value>
void ReadMember(const platform::Value&, const JsonReadOnly<Owner, Value>&, Record&) {}

template <class Member, class Record>
void ReadNamedMember(const platform::Fields& fields, const Member& member, Record& record) {
    auto found = fields.find(member.Name);
    if (found == fields.end()) return;
    try {
        ReadMember(found->second, member, record);
    } catch (JsonReadError& error) {
        error.AddMemberContext(member.Name);
        throw;
    }
}

}  // namespace document_detail

// Every member of the record's list as a document field.
template <JsonRecord T>
platform::Fields ToDocumentFields(const T& record) {
    platform::Fields fields;
    // Built once per record type, on the first call, and reused afterwards.
    static const auto members = JsonMembersFor<T>();
    std::apply([&](const auto&... member) { (document_detail::WriteMember(fields, member, record), ...); }, members);
    return fields;
}

// Fills the record's members from the fields that carry their names.
template <JsonRecord T>
void ReadDocumentFields(const platform::Fields& fields, T& record) {
    static const auto members = JsonMembersFor<T>();
    // The comma fold reads members in the order the list declares them; the first one that throws
    // ends the read, with earlier members already filled.
    std::apply([&](const auto&... member) { (document_detail::ReadNamedMember(fields, member, record), ...); }, members);
}

template <class T>
platform::Value ToDocumentValue(const T& value) {
    using namespace document_detail;
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, platform::Timestamp> || std::is_same_v<T, platform::Bytes> ||
                  std::is_same_v<T, platform::Value>) {
        return platform::Value(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return platform::Value(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        // Goes through the underlying type to int64_t, matching the integer that reading expects
        // back: AuthType::Dummy is stored as 99.
        return platform::Value(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        return FromDateTime(value);
    } else if constexpr (IsOptional<T>::value || IsSharedPointer<T>::value) {
        // An empty one is stored as null, not left out, so reading it back clears the member
        // instead of keeping the constructor's value.
        return value ? ToDocumentValue(*value) : platform::Value();
    } else if constexpr (IsVector<T>::value) {
        platform::ValueArray elements;
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(ToDocumentValue(element));
        return platform::Value(std::move(elements));
    } else if constexpr (IsTextMap<T>::value) {
        platform::ValueMap entries;
        for (const auto& [key, element] : value) entries.emplace(key, ToDocumentValue(element));
        return platform::Value(std::move(entries));
    } else if constexpr (JsonRecord<T>) {
        return platform::Value(ToDocumentFields(value));
    } else {
        static_assert(kUnsupported<T>, "no document form for this member type");
    }
}

template <class T>
void ReadDocumentValue(const platform::Value& value, T& out) {
    using namespace document_detail;
    using platform::ValueType;
    // bool must be tested before the integral branch, because std::is_integral_v<bool> is true and
    // a Boolean value would then be rejected as not an integer.
    if constexpr (std::is_same_v<T, bool>) {
        ExpectType(value, ValueType::Boolean, "true or false");
        out = value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Integers are accepted as well, so a floating-point member can read a field holding 3 as
        // 3.0.
        if (value.Type() != ValueType::Integer && value.Type() != ValueType::Double) ThrowMismatch("a number", value);
        out = static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        ExpectType(value, ValueType::String, "a string");
        out = value.AsString();
    } else if constexpr (std::is_enum_v<T>) {
        // The range check is that of the underlying type, so a number in range but without a named
        // enumerator is kept as it is.
        std::underlying_type_t<T> number{};
        ReadInteger(value, number);
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        ExpectType(value, ValueType::Timestamp, "a timestamp");
        out = ToDateTime(value.AsTimestamp());
    } else if constexpr (std::is_same_v<T, platform::Timestamp>) {
        ExpectType(value, ValueType::Timestamp, "a timestamp");
        out = value.AsTimestamp();
    } else if constexpr (std::is_same_v<T, platform::Bytes>) {
        out.clear();
        // Null counts as no bytes, in line with lists and maps.
        if (value.IsNull()) return;
        ExpectType(value, ValueType::Bytes, "bytes");
        out = value.AsBytes();
    } else if constexpr (std::is_same_v<T, platform::Value>) {
        out = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value.IsNull()) return out.reset();
        // The inner value is complete before out changes, so a throw leaves the old optional in
        // place.
        typename T::value_type inner{};
        ReadDocumentValue(value, inner);
        out = std::move(inner);
    } else if constexpr (IsSharedPointer<T>::value) {
        if (value.IsNull()) return out.reset();
        // A fresh object replaces the old one, so other holders of the previous pointer see no
        // change.
        auto inner = std::make_shared<typename T::element_type>();
        ReadDocumentValue(value, *inner);
        out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        ReadList(value, out);
    } else if constexpr (IsTextMap<T>::value) {
        ReadTextMap(value, out);
    } else if constexpr (JsonRecord<T>) {
        // A nested record is filled in place: fields its map lacks keep what out already holds,
        // unlike the optional and pointer branches, which start from a new default value.
        ExpectType(value, ValueType::Map, "a map");
        ReadDocumentFields(value.AsMap(), out);
    } else {
        static_assert(kUnsupported<T>, "no document form for this member type");
    }
}

// A new document of type T read from its fields.
template <class T>
std::shared_ptr<T> MakeDocument(const platform::Fields& fields) {
    auto document = std::make_shared<T>();
    ReadDocumentFields(fields, *document);
    return document;
}

}  // namespace QARVO::Model::DB
