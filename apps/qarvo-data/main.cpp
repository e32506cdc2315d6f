#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "apps/qarvo-data/design_data_check.h"
#include "apps/qarvo-data/language_check.h"
#include "platform/assets/content_root.h"
#include "platform/scene/game_loop.h"

// qarvo-data [CONTENT_ROOT]: loads and verifies every design table, data set and design resource of
// the content root (default: the project's content folder) the way start-up does, then its language
// files. Prints a line per table, data set and language and exits 0; prints the first design-data error
// with its table, key and message, and every language fault with its language and key, and exits 1.
int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))) {
        std::cerr << "usage: qarvo-data [CONTENT_ROOT]\n";
        return argc > 2 ? 2 : 0;
    }
    if (argc == 2) ::setenv("QARVO_CONTENT", argv[1], 1);

    std::cout << "design data of " << platform::ContentRoot().string() << "\n";
    platform::GameLoop loop;
    const DesignDataReport report = DesignDataCheck::Run(loop, std::chrono::seconds(120));
    for (const std::string& line : report.Lines) std::cout << line << "\n";
    const LanguageReport languages = LanguageCheck::Run();
    for (const std::string& line : languages.Lines) std::cout << line << "\n";
    if (report.Error) std::cerr << "error: " << *report.Error << "\n";
    for (const std::string& fault : languages.Faults) std::cerr << "error: " << fault << "\n";
    if (report.Error || !languages.Faults.empty()) return 1;
    std::cout << "design data OK\n";
    return 0;
}
