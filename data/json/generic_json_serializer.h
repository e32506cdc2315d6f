#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "data/json/json_read.h"
#include "data/json/json_text_writer.h"
#include "data/json/json_type_name.h"
#include "data/json/json_write.h"

// Any object to typed record text and back, with the same rules as JsonWriter: "$type" first on
// every object and collection, reference loops left out, compact. Unlike JsonWriter it is not bound
// to one record family: the value's own type decides, and a polymorphic record is named through the
// family of the type it is given as. Calls share no state.
class GenericJsonSerializer {
public:
    // The empty text for an absent object (a null pointer, an empty owning pointer). A class without
    // a type name in its family is a program fault and reaches the caller as std::logic_error.
    template <class T>
    static std::string Serialize(const T& o) {
        if constexpr (std::is_pointer_v<T> || json_detail::IsSmartPointer<T>::value) {
            return o == nullptr ? std::string() : Serialize(*o);
        } else {
            JsonTextWriter writer;
            JsonWriteContext context{.Typed = true, .Path = {}};
            if constexpr (JsonRecord<T> || HasPolyFamily<T>) {
                json_detail::WritePolymorphic(writer, o, context);
            } else {
                WriteJsonValue(writer, o, context);
            }
            return writer.Text();
        }
    }

    // The value the text describes; T's default (an empty pointer for a polymorphic record given as
    // std::unique_ptr<Base>) for an empty text and for any failure, never a partial value. `type`
    // and `id` name the caller and do not change the result.
    template <class T>
    static T Deserialize(std::string_view json, const std::type_info& type, int32_t id) {
        static_cast<void>(type);
        static_cast<void>(id);
        if (json.empty()) return T{};
        try {
            const auto parsed = nlohmann::ordered_json::parse(json);
            JsonReadContext context{.Typed = true, .Depth = 0};
            T value{};
            ReadJsonValue(parsed, value, context);
            return value;
        } catch (...) {
            return T{};
        }
    }
};
