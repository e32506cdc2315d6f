/*
 * Appends JSON tokens to one string and places the commas itself, using a stack with one flag per
 * open object or array. Values and opening brackets all pass through BeforeValue before they add
 * text. The caller must pair each Begin with its End and follow each name with one value.
 */
#include "data/json/json_text_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// A value right after a name takes no comma, because Name already placed it through String. In
// {"a":1,"b":2} the comma comes from writing "b", when the object's flag is already true.
void JsonTextWriter::BeforeValue() {
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
    }
}

void JsonTextWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    hasItems_.push_back(false);
}

void JsonTextWriter::Close(char bracket) {
    hasItems_.pop_back();
    out_ += bracket;
}

void JsonTextWriter::BeginObject() { Open('{'); }
void JsonTextWriter::EndObject() { Close('}'); }
void JsonTextWriter::BeginArray() { Open('['); }
void JsonTextWriter::EndArray() { Close(']'); }

void JsonTextWriter::Name(std::string_view name) {
    String(name);
    out_ += ':';
    afterName_ = true;
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    out_ += '"';
    for (const char c : value) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonTextWriter::Integer(int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonTextWriter::Unsigned(uint64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

template <class F>
void JsonTextWriter::FloatingPoint(F value) {
    // Tested before BeforeValue because String calls it too; a second call would add a stray
    // comma.
    if (std::isnan(value)) {
        String("NaN");
        return;
    }
    if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    BeforeValue();
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view text(digits, static_cast<size_t>(end - digits));
    out_ += text;
    // to_chars gives "1" for 1.0, so ".0" is added; "1e+20" stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonTextWriter::Float(float value) { FloatingPoint(value); }
void JsonTextWriter::Double(double value) { FloatingPoint(value); }

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::Null() {
    BeforeValue();
    out_ += "null";
}
