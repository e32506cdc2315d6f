#pragma once

#include <string>
#include <utility>

// A text a player wrote (a nickname, a friend's or a ranking entry's name) given as a format argument:
// shown exactly as written, never looked up as a locale key, even when it equals one.
struct PlayerText {
    explicit PlayerText(std::string text) : Text(std::move(text)) {}

    std::string Text;
};
