#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "foundation/event_disp/event_record.h"
#include "foundation/type_name.h"

namespace QARVO::EventDisp {

// A sent parameter that does not fit the type a handler declares.
class EventParamMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a handler's declared parameter type is read from a packet; specialised for the four kinds a
// handler may declare (below). Other types are refused when the handler is declared.
template <class T>
struct EventParamConversion;

// The one parameter of a send: a record shared by reference, a text, a 32-bit float, a flag, or
// none. A null record is none.
class EventPacket {
public:
    EventPacket() = default;
    EventPacket(std::nullptr_t) {}
    template <std::derived_from<EventRecord> R>
    EventPacket(std::shared_ptr<R> record) {
        if (record) value_ = std::shared_ptr<EventRecord>(std::move(record));
    }
    EventPacket(std::string text) : value_(std::move(text)) {}
    EventPacket(std::string_view text) : value_(std::string(text)) {}
    EventPacket(const char* text) : value_(std::string(text)) {}
    template <std::same_as<float> F>
    EventPacket(F number) : value_(number) {}
    template <std::same_as<bool> B>
    EventPacket(B flag) : value_(flag) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }

    // How the parameter reads in a log line: the record's type name, the text itself, the number
    // or flag as text, empty for none.
    std::string ToString() const;

    // The parameter as a handler's declared type; throws EventParamMismatch when it does not fit.
    template <class T>
    T As() const {
        return EventParamConversion<T>::From(*this);
    }

private:
    template <class T>
    friend struct EventParamConversion;

    [[noreturn]] void Mismatch(const std::string& declared) const;

    std::variant<std::monostate, std::shared_ptr<EventRecord>, std::string, float, bool> value_;
};

// A record of class R or of a class derived from it; none arrives as null.
template <std::derived_from<EventRecord> R>
struct EventParamConversion<std::shared_ptr<R>> {
    static std::shared_ptr<R> From(const EventPacket& packet) {
        if (packet.IsNone()) return nullptr;
        if (const auto* record = std::get_if<std::shared_ptr<EventRecord>>(&packet.value_)) {
            if (auto typed = std::dynamic_pointer_cast<R>(*record)) return typed;
        }
        packet.Mismatch(TypeName<R>());
    }
};

// A text; none arrives as nullopt, which tells it apart from the empty text.
template <>
struct EventParamConversion<std::optional<std::string>> {
    static std::optional<std::string> From(const EventPacket& packet);
};

// Exactly a float: none or any other kind does not fit.
template <>
struct EventParamConversion<float> {
    static float From(const EventPacket& packet);
};

// Exactly a flag: none or any other kind does not fit.
template <>
struct EventParamConversion<bool> {
    static bool From(const EventPacket& packet);
};

// Whether handlers may declare T as their parameter.
template <class T>
concept EventParameter = requires(const EventPacket& packet) {
    { EventParamConversion<T>::From(packet) } -> std::same_as<T>;
};

}  // namespace QARVO::EventDisp
