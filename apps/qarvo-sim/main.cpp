#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/game_context.h"
#include "apps/app_settings.h"
#include "apps/qarvo-data/design_data_check.h"
#include "apps/qarvo-data/player_folder.h"
#include "apps/qarvo-sim/result_json.h"
#include "apps/qarvo-sim/sim_options.h"
#include "battle/core/scene/headless_battle_run.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "services/internal/reward_service.h"

namespace {

constexpr const char* kUsage =
    "usage: qarvo-sim --stage ID [--mode MODE] [--seed N] [--player DIR] [--frame-dt S] [--log FILE] [--max-seconds S] [--auto | --no-auto]\n";
constexpr int kPartySize = 3;

// Without a player folder the party is the first three characters of the design data, at rank 0
// and level 1.
void FillDefaultParty() {
    MyInfo::Docs<QARVO::Model::DB::Character> party;
    for (const auto& [id, record] : StaticInfo::Instance().Characters()) {
        if (static_cast<int>(party.size()) == kPartySize) break;
        auto character = std::make_shared<QARVO::Model::DB::Character>();
        character->Id = id;
        character->EquippedSlot = static_cast<uint8_t>(party.size() + 1);
        party.push_back(character);
    }
    MyInfo::SetCharacters(party);
}

bool WriteLog(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) file << line << '\n';
    return static_cast<bool>(file);
}

}  // namespace

// qarvo-sim: plays one stage headless with automatic play and prints its result as one JSON object.
// Exits 0 for a finished battle (clear or loss), 2 for bad options or an unknown stage, 1 for a
// battle that could not run or did not end within the play-time limit (the reason on standard error;
// a battle out of time still prints its result as it stood, with Ended false).
int main(int argc, char** argv) {
    std::string error;
    const std::optional<SimOptions> options = SimOptions::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "qarvo-sim: " << error << "\n" << kUsage;
        return 2;
    }
    if (!InstallAppSettings("qarvo-sim")) return 2;
    GameContext game;
    platform::GameLoop loop;
    const DesignDataReport design = DesignDataCheck::Run(loop, std::chrono::seconds(120));
    if (!design.Errors.empty()) {
        for (const std::string& fault : design.Errors) std::cerr << "qarvo-sim: design data: " << fault << "\n";
        return 1;
    }
    if (QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MapDetailInfo, options->Stage) == nullptr) {
        std::cerr << "qarvo-sim: unknown stage " << options->Stage << "\n";
        return 2;
    }
    try {
        if (options->PlayerFolder) {
            PlayerFolder::FillPartyCache(*options->PlayerFolder);
        } else {
            FillDefaultParty();
        }
    } catch (const PlayerFolder::ReadError& failure) {
        std::cerr << "qarvo-sim: " << failure.what() << "\n";
        return 1;
    }

    QARVO::Play::HeadlessBattleOptions battle;
    battle.Request.MapDetailId = options->Stage;
    battle.Request.GameMode = options->Mode;
    battle.Request.RandomSeed = options->Seed;
    battle.FrameDeltaSeconds = options->FrameDeltaSeconds;
    battle.MaxPlaySeconds = options->MaxPlaySeconds;
    battle.AutoPlay = options->AutoPlay;
    battle.RewardSimulator = std::make_shared<QARVO::Server::InternalService::RewardSimulator>();
    const QARVO::Play::HeadlessBattleOutcome outcome = QARVO::Play::PlayHeadlessBattle(battle);

    if (options->LogFile && !WriteLog(*options->LogFile, outcome.Log)) {
        std::cerr << "qarvo-sim: cannot write the log " << *options->LogFile << "\n";
        return 1;
    }
    std::cout << ResultJson(*options, outcome) << "\n";
    if (!outcome.Ended) {
        std::cerr << "qarvo-sim: the battle did not end within " << options->MaxPlaySeconds << " seconds of play time\n";
        return 1;
    }
    return 0;
}
