#include <chrono>
#include <map>
#include <cstdio>
#include <optional>
#include <iostream>
#include <string>
#include <string_view>

#include "apps/app_settings.h"
#include "apps/qarvo-data/asset_reference_check.h"
#include "apps/qarvo-data/design_data_check.h"
#include "apps/qarvo-data/language_check.h"
#include "apps/qarvo-data/party_stats.h"
#include "apps/qarvo-data/player_folder.h"
#include "apps/qarvo-data/reward_name_keys.h"
#include "apps/qarvo-data/stage_gate_check.h"
#include "data/battle_records/checks/battle_data_set_check.h"
#include "data/store/static_info.h"
#include "platform/assets/content_root.h"
#include "platform/scene/game_loop.h"
#include "platform/settings/installed_settings.h"

namespace {

constexpr const char* kUsage = "usage: qarvo-data [CONTENT_ROOT]\n       qarvo-data --stats PLAYER_DIR [CONTENT_ROOT]\n";

// qarvo-data --stats PLAYER_DIR [CONTENT_ROOT]: loads the design data, then the player's documents
// from PLAYER_DIR (one JSON array per document type, "Character.json", "Equipment.json", "Rune.json",
// "Relic.json", "Book.json"), and prints the stats and battle power of each party character. Exits 0;
// 1 with the reason on standard error when the design data or the player folder does not load, or a
// party character cannot be built.
int PrintPartyStats(const std::string& playerFolder) {
    platform::GameLoop loop;
    const DesignDataReport design = DesignDataCheck::Run(loop, std::chrono::seconds(120));
    if (!design.Errors.empty()) {
        for (const std::string& fault : design.Errors) std::cerr << "error: " << fault << "\n";
        return 1;
    }
    try {
        PlayerFolder::FillPartyCache(playerFolder);
    } catch (const PlayerFolder::ReadError& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
    const PartyStatsReport report = PartyStatsReport::Build();
    for (const std::string& line : report.Lines) std::cout << line << "\n";
    for (const std::string& fault : report.Faults) std::cerr << "error: " << fault << "\n";
    return report.Faults.empty() ? 0 : 1;
}

}  // namespace

// qarvo-data [CONTENT_ROOT]: loads and verifies every design table, data set and design resource of
// the content root (default: the project's content folder) the way start-up does, then its battle data sets
// and language files, the stages that gates name, and the pictures, templates and sounds that the design data
// and the templates name. Prints a line per table, data set and language and exits 0; prints every load error
// with its table, key and message, every fault of a battle data-set record with its data set, id and rule, and
// every language fault with its language and key, and exits 1.
int main(int argc, char** argv) {
    const bool stats = argc >= 2 && std::string_view(argv[1]) == "--stats";
    if (stats && (argc < 3 || argc > 4)) {
        std::cerr << kUsage;
        return 2;
    }
    if (!stats && (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")))) {
        std::cerr << kUsage;
        return argc > 2 ? 2 : 0;
    }
    // A root given on the command line stands for QARVO_CONTENT.
    const int rootArgument = stats ? 3 : 1;
    const std::optional<std::string> givenRoot =
        argc > rootArgument ? std::optional<std::string>(argv[rootArgument]) : std::nullopt;
    const auto variable = [&givenRoot](std::string_view name) {
        return name == "QARVO_CONTENT" && givenRoot ? givenRoot : platform::ProcessEnvironmentVariable(name);
    };
    if (!InstallAppSettings("qarvo-data", variable)) return 2;
    if (stats) return PrintPartyStats(argv[2]);

    std::cout << "design data of " << platform::ContentRoot().string() << "\n";
    platform::GameLoop loop;
    const DesignDataReport report = DesignDataCheck::Run(loop, std::chrono::seconds(120));
    for (const std::string& line : report.Lines) std::cout << line << "\n";
    bool failed = !report.Errors.empty();
    for (const std::string& error : report.Errors) std::cerr << "error: " << error << "\n";
    // The battle data sets are checked against a store that loaded whole; faults of a broken load would
    // only repeat the ones above.
    if (!failed) {
        for (const BattleDataFault& fault : BattleDataSetCheck::Run(StaticInfo::Instance())) {
            std::cerr << "error: " << fault.Kind << " " << fault.Container << ", "
                      << (fault.Kind == "table" ? "key " : "record ") << fault.Id << ": " << fault.Rule << "\n";
            failed = true;
        }
        for (const std::vector<std::string>& faults : {StageGateCheck::Run(StaticInfo::Instance()), AssetReferenceCheck::Run(StaticInfo::Instance())}) {
            for (const std::string& fault : faults) std::cerr << "error: " << fault << "\n";
            failed = failed || !faults.empty();
        }
    }
    // Names of goods are checked only against a store that loaded whole.
    const LanguageReport languages = LanguageCheck::Run(
        report.Errors.empty() ? RewardNameKeys::Of(StaticInfo::Instance()) : std::map<std::string, std::string>{});
    for (const std::string& line : languages.Lines) std::cout << line << "\n";
    for (const std::string& fault : languages.Faults) std::cerr << "error: " << fault << "\n";
    if (failed || !languages.Faults.empty()) return 1;
    std::cout << "design data OK\n";
    return 0;
}
