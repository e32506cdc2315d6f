#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// How two texts are compared where a caller chooses: byte for byte, or byte for byte with ASCII
// letters in either case.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

inline bool TextEquals(std::string_view left, std::string_view right, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return left == right;
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}
