#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "data/json/json_read.h"
#include "data/json/json_write.h"

// The typed record text of one polymorphic record family T: one compact JSON document in which every
// object starts with "$type" (the full type name of its class) and every list is written as
// {"$type": ..., "$values": [...]}. The battle data sets keep their polymorphic records in this form.
// Calls share no state.
template <class T>
class JsonWriter {
public:
    // The empty text for no record. A class without a type name in its family is a program fault and
    // reaches the caller as std::logic_error.
    static std::string Serialize(const T* o) {
        if (o == nullptr) return {};
        JsonTextWriter writer;
        JsonWriteContext context{.Typed = true, .Path = {}};
        json_detail::WritePolymorphic(writer, *o, context);
        return writer.Text();
    }

    // The record the text describes, its class taken from the root's "$type" through the closed table
    // of T's family; nullptr for an empty text and for any failure (malformed text, a type name that
    // names no class of the family, a value of the wrong kind), never a partial record. `type` and
    // `id` name the caller and do not change the result.
    static std::unique_ptr<T> Deserialize(std::string_view json, const std::type_info& type, std::string_view id) {
        static_cast<void>(type);
        static_cast<void>(id);
        return ReadWith(json, true);
    }

    // Plain JSON without type names into T itself; nullptr for an empty text and for any failure.
    static std::unique_ptr<T> ReadFrom(std::string_view contents, const std::type_info& type, int32_t id) {
        static_cast<void>(type);
        static_cast<void>(id);
        return ReadWith(contents, false);
    }

    // Plain compact JSON of any value, without type names.
    template <class U>
    static std::string MakeJson(const U& data) {
        JsonTextWriter writer;
        JsonWriteContext context;
        WriteJsonValue(writer, data, context);
        return writer.Text();
    }

    template <class U>
    static std::string MakeJson(const U* data) {
        return data == nullptr ? std::string() : MakeJson(*data);
    }

private:
    static std::unique_ptr<T> ReadWith(std::string_view text, bool typed) {
        if (text.empty()) return nullptr;
        try {
            const auto json = nlohmann::ordered_json::parse(text);
            JsonReadContext context{.Typed = typed, .Depth = 0};
            std::unique_ptr<T> record;
            ReadJsonValue(json, record, context);
            return record;
        } catch (...) {
            return nullptr;
        }
    }
};
