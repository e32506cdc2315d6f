#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds compact JSON text (no blanks or line breaks between tokens). Floating-point numbers are
// written in the shortest form that reads back to the same value, always with a decimal point or an
// exponent (1.0, 0.1, 1e+20); values JSON cannot hold are written as the texts "NaN", "Infinity" and
// "-Infinity", which the readers accept back.
class JsonTextWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the current object.
    void Name(std::string_view name);

    void String(std::string_view value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void Null();

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    template <class F>
    void FloatingPoint(F value);

    std::string out_;
    // Per open object or array: whether a member or element has been written yet.
    std::vector<bool> hasItems_;
    bool afterName_ = false;
};
