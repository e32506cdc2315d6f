#pragma once

#include <string>
#include <vector>

// What the language check found: a line per supported language that loaded, and every fault, each
// naming its language and key.
struct LanguageReport {
    std::vector<std::string> Lines;
    std::vector<std::string> Faults;
};

// Reads the supported-language list and every supported language's file from the packed resources,
// as start-up does, and checks them against the rules that show them: every key the code names and
// every key any language has must have a text in every language; texts the rules format with
// arguments must hold the placeholders they fill; unit words shown bare must hold none.
class LanguageCheck {
public:
    static LanguageReport Run();
};
