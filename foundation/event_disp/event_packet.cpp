/*
 * Turns an event packet into text and into the types that handlers declare. Both visitors have one
 * overload per alternative of the packet's variant, so a new alternative needs one in each. The
 * conversions test the stored alternative and never convert between kinds; a misfit throws, and
 * the dispatcher logs it as a failing handler.
 */
#include "foundation/event_disp/event_packet.h"

#include <charconv>

namespace QARVO::EventDisp {
namespace {

std::string FloatText(float number) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    // The dereference relies on the packet's constructor, which stores a null record as none.
    std::string operator()(const std::shared_ptr<EventRecord>& record) const { return TypeName(typeid(*record)); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(float number) const { return FloatText(number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
};

struct KindName {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(const std::shared_ptr<EventRecord>& record) const { return TypeName(typeid(*record)); }
    std::string operator()(const std::string&) const { return "text"; }
    std::string operator()(float) const { return "float"; }
    std::string operator()(bool) const { return "bool"; }
};

}  // namespace

std::string EventPacket::ToString() const { return std::visit(TextForm{}, value_); }

void EventPacket::Mismatch(const std::string& declared) const {
    throw EventParamMismatch("cannot pass " + std::visit(KindName{}, value_) + " to a handler of " + declared);
}

std::optional<std::string> EventParamConversion<std::optional<std::string>>::From(const EventPacket& packet) {
    if (packet.IsNone()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&packet.value_)) return *text;
    // Mismatch is [[noreturn]], so no return has to follow it.
    packet.Mismatch("text");
}

float EventParamConversion<float>::From(const EventPacket& packet) {
    if (const auto* number = std::get_if<float>(&packet.value_)) return *number;
    packet.Mismatch("float");
}

bool EventParamConversion<bool>::From(const EventPacket& packet) {
    if (const auto* flag = std::get_if<bool>(&packet.value_)) return *flag;
    packet.Mismatch("bool");
}

}  // namespace QARVO::EventDisp
