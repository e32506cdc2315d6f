#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "apps/qarvo-data/design_data_check.h"
#include "battle/abilities/records/checks/battle_data_set_check.h"
#include "data/store/static_info.h"
#include "platform/assets/content_root.h"
#include "platform/scene/game_loop.h"

// qarvo-data [CONTENT_ROOT]: loads and verifies every design table, data set and design resource of
// the content root (default: the project's content folder) the way start-up does. Prints a line per
// table and data set and exits 0; prints the first load error with its table, key and message, or every
// fault of a battle data-set record with its data set, id and rule, and exits 1.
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
    if (report.Error) {
        std::cerr << "error: " << *report.Error << "\n";
        return 1;
    }
    const auto battleFaults = BattleDataSetCheck::Run(StaticInfo::Instance());
    for (const BattleDataFault& fault : battleFaults) {
        std::cerr << "error: " << fault.Kind << " " << fault.Container << ", " << (fault.Kind == "table" ? "key " : "record ") << fault.Id << ": " << fault.Rule << "\n";
    }
    if (!battleFaults.empty()) return 1;
    std::cout << "design data OK\n";
    return 0;
}
