#pragma once

#include <map>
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
// arguments must hold the placeholders they fill; unit words shown bare must hold none. `shownNames`
// (text key to the id of the good it names, RewardNameKeys) are the names the design data's goods are
// shown by: each needs a text in every language, also when no language has one.
class LanguageCheck {
public:
    static LanguageReport Run(const std::map<std::string, std::string>& shownNames = {});
};
