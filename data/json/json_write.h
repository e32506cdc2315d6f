/*
 * Turns C++ values into JSON, choosing the form from the static type at compile time.
 * WriteJsonValue hands records to WriteJsonRecord, which passes each member to WriteMember, and
 * that calls WriteJsonValue again for the member's value. Objects behind smart pointers go through
 * WritePolymorphic, which checks their runtime class first. The shared context carries the switch
 * for type names and the path of records still being written.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "data/json/json_context.h"
#include "data/json/json_date_time.h"
#include "data/json/json_member.h"
#include "data/json/json_text_writer.h"
#include "data/json/json_type_name.h"
#include "data/json/poly_family.h"

// Writing records as JSON text through their member lists, in declaration order, null members and
// default values included; date-times as ISO 8601 texts. Typed text puts "$type" first on every object and writes lists as
// {"$type": ..., "$values": [...]}. Enumerations are written as their numbers.
//
// A class that has no type name in the family of its declared base cannot be written: that is a
// fault of the program, reported as std::logic_error.

template <class T>
void WriteJsonValue(JsonTextWriter& writer, const T& value, JsonWriteContext& context);

template <JsonRecord T>
void WriteJsonRecord(JsonTextWriter& writer, const T& record, JsonWriteContext& context);

namespace json_detail {

// Uses the same MostDerivedAddress call as the path in WriteJsonRecord, so the two addresses can
// be compared. Non-pointers and empty pointers give null, and WriteMember then writes them as
// usual.
template <class T>
const void* PointerTarget(const T& value) {
    if constexpr (IsSmartPointer<T>::value) {
        return value ? MostDerivedAddress(*value) : nullptr;
    } else {
        return nullptr;
    }
}

template <class Owner, class Record, class Field>
void WriteMember(JsonTextWriter& writer, const JsonField<Owner, Field>& member, const Record& record,
                 JsonWriteContext& context) {
    const Field& value = record.*member.Pointer;
    // Leaves out a field that points to a record still being written, which would otherwise
    // recurse without end: if A holds B and B points back to A, B is written without that member.
    // The test comes before Name, since a name without a value would break the text.
    if (const void* target = PointerTarget(value); target != nullptr && context.IsOnPath(target)) return;
    writer.Name(member.Name);
    // Turns type names on for everything below this member, then off again for its siblings. When
    // they are already on, the flag is left alone so that an outer typed scope is not ended early.
    if (member.Typed && !context.Typed) {
        context.Typed = true;
        WriteJsonValue(writer, value, context);
        context.Typed = false;
    } else {
        WriteJsonValue(writer, value, context);
    }
}

template <class Owner, class Record, class Value>
void WriteMember(JsonTextWriter& writer, const JsonProperty<Owner, Value>& member, const Record& record,
                 JsonWriteContext& context) {
    writer.Name(member.Name);
    WriteJsonValue(writer, (record.*member.Get)(), context);
}

template <class Owner, class Record, class Value>
void WriteMember(JsonTextWriter& writer, const JsonReadOnly<Owner, Value>& member, const Record& record,
                 JsonWriteContext& context) {
    writer.Name(member.Name);
    WriteJsonValue(writer, (record.*member.Get)(), context);
}

// An object through its declared base: its own class's members and type name.
template <class Base>
void WritePolymorphic(JsonTextWriter& writer, const Base& record, JsonWriteContext& context) {
    if constexpr (HasPolyFamily<Base>) {
        // Looks up the exact runtime class, so a class derived from a listed one is not found
        // unless it is listed too.
        const auto* entry = PolyFamily<Base>::Table().FindByType(std::type_index(typeid(record)));
        if (entry == nullptr) {
            throw std::logic_error(QARVO::TypeName(typeid(record)) + " has no type name in the family of " +
                                   JsonFullTypeName<Base>());
        }
        entry->Write(record, writer, context);
    } else {
        // Without a family just Base's own members could be written, so a derived object is
        // refused rather than cut short.
        if (std::type_index(typeid(record)) != std::type_index(typeid(Base))) {
            throw std::logic_error(QARVO::TypeName(typeid(record)) + " is written as " + JsonFullTypeName<Base>() +
                                   ", which declares no family");
        }
        WriteJsonRecord(writer, record, context);
    }
}

}  // namespace json_detail

template <JsonRecord T>
void WriteJsonRecord(JsonTextWriter& writer, const T& record, JsonWriteContext& context) {
    // Built once per record type, on the first call, and reused afterwards.
    static const auto members = JsonMembersFor<T>();
    // Pushed before the members so that they can recognise this record, and popped after them, so
    // a record shared by two sibling members is written in full twice.
    context.Path.push_back(MostDerivedAddress(record));
    writer.BeginObject();
    if (context.Typed) {
        writer.Name("$type");
        writer.String(JsonTypeReference<T>());
    }
    std::apply([&](const auto&... member) { (json_detail::WriteMember(writer, member, record, context), ...); }, members);
    writer.EndObject();
    context.Path.pop_back();
}

template <class T>
void WriteJsonValue(JsonTextWriter& writer, const T& value, JsonWriteContext& context) {
    using namespace json_detail;
    // Must come before the integer branches: bool also counts as an unsigned integral type and
    // would be written as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        writer.String(JsonDateTimeText(value));
    } else if constexpr (std::is_enum_v<T>) {
        writer.Integer(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteJsonValue(writer, *value, context);
        } else {
            writer.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        if (context.Typed) {
            writer.BeginObject();
            writer.Name("$type");
            writer.String(JsonTypeReference<T>());
            writer.Name("$values");
        }
        writer.BeginArray();
        for (const auto& element : value) WriteJsonValue(writer, element, context);
        writer.EndArray();
        // The flag still has the value tested above, because WriteMember restores what it changes,
        // so the wrapper is closed exactly when it was opened.
        if (context.Typed) writer.EndObject();
    } else if constexpr (IsSmartPointer<T>::value) {
        if (value) {
            // A pointer to a list is written as the list itself, with no lookup of a runtime
            // class.
            if constexpr (IsVector<typename T::element_type>::value) {
                WriteJsonValue(writer, *value, context);
            } else {
                WritePolymorphic(writer, *value, context);
            }
        } else {
            writer.Null();
        }
    } else if constexpr (JsonRecord<T>) {
        WriteJsonRecord(writer, value, context);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this member type");
    }
}
