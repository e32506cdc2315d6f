#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

// Each record type declares its stored members once, as a tuple of the descriptors below returned by a
// static JsonMembers() (a derived record appends its own to its base's with std::tuple_cat); reading
// and writing both walk that list. A type that cannot declare its own (one from another layer)
// specialises JsonMembersOf<T> with a static Members() instead.
//
// Names are the names in the text. Two descriptors may name the same field (a key and its alias);
// reading then keeps whichever of the two comes later in the row. A member left out of the list is
// neither read nor written (table keys computed from other members, sub keys set only by an alias).

// A data field. With `Typed` its value is read and written as typed record text (a "$type" on every
// object and collection) wherever the surrounding text is plain: the polymorphic members of the
// battle data sets.
template <class Owner, class Field>
struct JsonField {
    std::string_view Name;
    Field Owner::*Pointer;
    bool Typed = false;
};

// A value read through a getter and written through a setter (a key alias over a base's key field).
template <class Owner, class Value>
struct JsonProperty {
    std::string_view Name;
    Value (Owner::*Get)() const;
    void (Owner::*Set)(Value);
};

// A computed value: written, never filled when reading.
template <class Owner, class Value>
struct JsonReadOnly {
    std::string_view Name;
    Value (Owner::*Get)() const;
};

template <class Owner, class Field>
constexpr JsonField<Owner, Field> Member(std::string_view name, Field Owner::*pointer) {
    return {name, pointer, false};
}

template <class Owner, class Field>
constexpr JsonField<Owner, Field> TypedMember(std::string_view name, Field Owner::*pointer) {
    return {name, pointer, true};
}

template <class Owner, class Value>
constexpr JsonProperty<Owner, Value> Property(std::string_view name, Value (Owner::*get)() const, void (Owner::*set)(Value)) {
    return {name, get, set};
}

template <class Owner, class Value>
constexpr JsonReadOnly<Owner, Value> ReadOnly(std::string_view name, Value (Owner::*get)() const) {
    return {name, get};
}

template <class T>
struct JsonMembersOf {};

template <class T>
concept HasOwnJsonMembers = requires { T::JsonMembers(); };

template <class T>
concept HasExternalJsonMembers = requires { JsonMembersOf<T>::Members(); };

// A type stored as a JSON object of named members.
template <class T>
concept JsonRecord = std::is_class_v<T> && (HasOwnJsonMembers<T> || HasExternalJsonMembers<T>);

template <JsonRecord T>
constexpr auto JsonMembersFor() {
    if constexpr (HasOwnJsonMembers<T>) {
        return T::JsonMembers();
    } else {
        return JsonMembersOf<T>::Members();
    }
}
