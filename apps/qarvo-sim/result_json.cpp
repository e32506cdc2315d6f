/*
 * Flattens a battle outcome and the options that produced it into a single line of JSON.
 * Battle-wide values are copied directly, the reward goes through the game's own JSON writer, and
 * the per-player statistics are both listed and summed into totals.
 */
#include "apps/qarvo-sim/result_json.h"

#include <nlohmann/json.hpp>

#include "data/json/json_writer.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/core/enum_reflection.h"
#include "services/ingame/game_result.h"

std::string ResultJson(const SimOptions& options, const QARVO::Play::HeadlessBattleOutcome& outcome) {
    // The outcome must carry a Result with its GameResult set, also for a battle that ran out of
    // time, as both are dereferenced without a test.
    const QARVO::EventDisp::GameResultParam& result = *outcome.Result;
    // The ordered type keeps keys in the order they are added, so moving a line moves its key in
    // the output.
    nlohmann::ordered_json json;
    json["Stage"] = options.Stage;
    json["Mode"] = platform::EnumToString(options.Mode);
    json["Seed"] = options.Seed;
    json["Ended"] = outcome.Ended;
    json["IsClear"] = result.IsClear;
    json["WaveLoopCount"] = result.WaveLoopCount;
    json["BossDamage"] = result.GameResult->BossDamage;
    json["AlreadyGainClearReward"] = result.GameResult->AlreadyGainClearReward;
    // Parsing the serialized text again nests the reward as JSON; assigned directly it would
    // become one quoted string.
    json["GainRewardInfo"] = nlohmann::ordered_json::parse(JsonWriter<QARVO::StaticData::RewardInfo>::Serialize(&result.GameResult->GainRewardInfo));
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    int32_t kills = 0;
    int32_t dead = 0;
    for (const auto& [id, player] : result.PlayerResults) {
        const PlayerStatisticsInfo& statistics = player->PlayerStatisticsInfo;
        players.push_back({{"CharacterId", player->CharacterId},
                           {"Rank", player->Rank},
                           {"Level", player->Level},
                           {"IsDead", player->IsDead},
                           {"Damage", statistics.Damage},
                           {"Kill", statistics.Kill},
                           {"BossKill", statistics.BossKill},
                           {"UseBoosterDamage", statistics.UseBoosterDamage}});
        kills += statistics.Kill;
        // Three players with 4, 0 and 2 kills, one of them dead, give Kills 6 and DeadCharacters
        // 1.
        dead += player->IsDead ? 1 : 0;
    }
    json["DeadCharacters"] = dead;
    json["Kills"] = kills;
    json["PlayerResults"] = players;
    json["Frames"] = outcome.Frames;
    return json.dump();
}
