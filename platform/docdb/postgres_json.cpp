/*
 * Writes JSON as text, taking over only the formatting of doubles. Append walks arrays and objects
 * itself, because a double may sit at any depth and dump() on the container would format it its
 * own way. PositionalDecimal lays out the digits that ShortestDigits extracts.
 */
#include "platform/docdb/postgres_json.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// The shortest digits that read back as `value`, and where the decimal point goes among them.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Scientific form always has one digit before the point, so the exponent plus one is the point's
// place: 12.5 prints as 1.25e+01, giving digits "125" and point 2.
DecimalDigits ShortestDigits(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    DecimalDigits result;
    if (text.front() == '-') {
        result.negative = true;
        text.remove_prefix(1);
    }
    size_t exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') result.digits.push_back(c);
    }
    result.point = std::atoi(std::string(text.substr(exponentAt + 1)).c_str()) + 1;
    return result;
}

std::string PositionalDecimal(double value) {
    DecimalDigits decimal = ShortestDigits(value);
    const int count = static_cast<int>(decimal.digits.size());
    std::string text = decimal.negative ? "-" : "";
    // 0.00125 has digits "125" and point -2, so two zeros go in between: "0.00125".
    if (decimal.point <= 0) {
        text += "0." + std::string(static_cast<size_t>(-decimal.point), '0') + decimal.digits;
    } else if (decimal.point >= count) {
        // 1e+16 has the single digit "1" and point 17, so sixteen zeros follow. The ".0" keeps the
        // number from reading back as an integer.
        text += decimal.digits + std::string(static_cast<size_t>(decimal.point - count), '0') + ".0";
    } else {
        text += decimal.digits.substr(0, static_cast<size_t>(decimal.point)) + "." +
                decimal.digits.substr(static_cast<size_t>(decimal.point));
    }
    return text;
}

void Append(std::string& out, const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::number_float:
            out += PositionalDecimal(json.get<double>());
            return;
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : json) {
                if (!first) out += ',';
                first = false;
                Append(out, element);
            }
            out += ']';
            return;
        }
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : json.items()) {
                if (!first) out += ',';
                first = false;
                out += nlohmann::json(key).dump();
                out += ':';
                Append(out, element);
            }
            out += '}';
            return;
        }
        // Integers, strings, booleans and null keep the library's own form; dump() throws on a
        // string that is not valid UTF-8.
        default:
            out += json.dump();
            return;
    }
}

}  // namespace

std::string PostgresJsonText(const nlohmann::json& json) {
    std::string out;
    Append(out, json);
    return out;
}

}  // namespace platform
