/*
 * Gathers design rows in memory, turns them into a content store and loads it, so that a test can
 * describe a stage in a few lines and run it as a headless battle. SetUp lays down the characters,
 * the map and the stage; the test then adds its own rows, calls Load itself and uses Options for
 * the run. Rows added after Load do not reach the store. The party and the log sink are global
 * state, which TearDown resets.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/core/scene/headless_battle_run.h"
#include "data/support/design_content.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

// A design data store of one small stage, loaded as start-up loads it: stage "Stage_T" plays wave
// table "wave_t" on a ten-tile loop, with a start countdown of 1 second. Tests add the waves,
// patterns and monsters they need before Load, and get a party of three characters (c_a, c_b, c_c).
// Log lines are collected in `logs`.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareResources();
        for (const char* id : {"c_a", "c_b", "c_c"}) {
            Add("CharacterInfo", {{"Id", id}, {"MoveInfo", {{"MoveSpeed", 1}, {"EndRaceCount", 0}, {"CanPush", false}}}});
        }
        // Five tiles run out along y = 0 and five come back along y = 1, so tile 9 at (0, 1) ends
        // up beside tile 0. The spawn points on tiles 0, 2, 5 and 7 are therefore (0, 0), (2, 0),
        // (4, 1) and (2, 1).
        nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
        for (int i = 0; i < 5; ++i) tiles.push_back({{"x", i}, {"y", 0}, {"z", 0}});
        for (int i = 4; i >= 0; --i) tiles.push_back({{"x", i}, {"y", 1}, {"z", 0}});
        Add("MapInfo", {{"Id", "map_t"}, {"TileMoveType", "Normal"}, {"Tiles", tiles}, {"SpawnPoses", {tiles[0], tiles[2], tiles[5], tiles[7]}}});
        stages_.push_back({{"Id", "Stage_T"}, {"GroupType", "Chapter_1"}, {"WaveId", "wave_t"}});
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previousSink_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view text) { logs.emplace_back(text); });
    }

    void TearDown() override {
        MyInfo::SetCharacters({});
        platform::Log::SetSink(previousSink_);
    }

    // The first row of a container finds a null value, which push_back turns into an array; later
    // rows are appended to it.
    void Add(const std::string& container, nlohmann::ordered_json row) { rows_[container].push_back(std::move(row)); }
    void AddStage(nlohmann::ordered_json row) { stages_.push_back(std::move(row)); }
    // Rows of a design table other than the stages.
    void AddExcel(const std::string& table, nlohmann::ordered_json rows) { tables_[table] = std::move(rows); }
    void AddMonster(const std::string& id, int type = 0) {
        Add("MonsterInfo", {{"Id", id}, {"Type", type}, {"MaxHp", 10}, {"MoveInfo", {{"MoveSpeed", 1}, {"EndRaceCount", 0}, {"CanPush", false}}}});
    }
    void AddPattern(const std::string& id, int count, float interval, float delay, std::vector<std::string> positions = {"Zero"}) {
        Add("WavePatternInfo", {{"Id", id}, {"SpawnPosTypes", positions}, {"Count", count}, {"SpawnInterval", interval}, {"Dealy", delay}});
    }
    // A wave table on the loop; `waves` is its MonsterWaveInfos.
    void AddWaves(const std::string& id, nlohmann::ordered_json waves, nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        nlohmann::ordered_json table{{"Id", id}, {"MapKey", "map_key"}, {"MapObjectKey", "map_object"}, {"MapEffectKey", "map_fx"},
                                     {"MapDataId", "map_t"}, {"MonsterWaveInfos", std::move(waves)}};
        // Keys in `extra` win over the defaults above: a "MapKey" given there replaces "map_key",
        // and a key not yet present is added.
        for (const auto& [key, value] : extra.items()) table[key] = value;
        Add("WaveInfo", table);
    }

    void Load() {
        // Each container in the list gets a set, an empty one when it has no rows. Rows added
        // under a name outside the list are not written.
        for (const char* container : DesignContent::kDataSetContainers) {
            nlohmann::ordered_json set{{"Datas", rows_.contains(container) ? rows_[container] : nlohmann::ordered_json::array()}};
            content_.Data(container, set.dump());
        }
        content_.Excel("MapDetailInfo", stages_.dump());
        for (const auto& [table, rows] : tables_) content_.Excel(table, rows.dump());
        // A failed assertion returns from Load only, not from the test that called it, and the
        // party is then not set.
        ASSERT_TRUE(content_.LoadStore(loop_));
        MyInfo::Docs<QARVO::Model::DB::Character> party;
        for (const char* id : {"c_a", "c_b", "c_c"}) {
            auto character = std::make_shared<QARVO::Model::DB::Character>();
            character->Id = id;
            // The size is read before push_back, so c_a, c_b and c_c get slots 1, 2 and 3.
            character->EquippedSlot = static_cast<uint8_t>(party.size() + 1);
            party.push_back(character);
        }
        MyInfo::SetCharacters(party);
    }

    QARVO::Play::HeadlessBattleOptions Options(const std::string& stage = "Stage_T", uint32_t seed = 7) const {
        QARVO::Play::HeadlessBattleOptions options;
        options.Request.MapDetailId = stage;
        options.Request.RandomSeed = seed;
        options.MaxPlaySeconds = 120;
        return options;
    }

    // Counts lines, not occurrences: a line that holds `part` twice adds one.
    int CountLogs(const std::string& part) const {
        int count = 0;
        for (const std::string& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<std::string> logs;

private:
    // The folder and its files are made once per process, by the first test that gets here, while
    // the content root is installed again for each test. Each stream is a temporary that closes at
    // the end of its statement, so the files are complete before the root is installed.
    static void PrepareResources() {
        static const test_support::TemporaryFolder folder;
        static const bool prepared = [] {
            const std::filesystem::path& root = folder.Path();
            std::filesystem::create_directories(root / "Resources");
            std::ofstream(root / "Resources" / "GameLogicInfo.asset") << R"({"WaveStartCountDownTime": 1.0})";
            std::ofstream(root / "Resources" / "UISoundInfo.asset") << "{}";
            std::ofstream(root / "Resources" / "banword.txt") << "Darn\n";
            return true;
        }();
        static_cast<void>(prepared);
        test_support::InstallContentRoot(folder.Path());
    }

    std::map<std::string, nlohmann::ordered_json> rows_;
    nlohmann::ordered_json stages_ = nlohmann::ordered_json::array();
    std::map<std::string, nlohmann::ordered_json> tables_;
    // Declared before `content_`, which loads its store with this loop, so the loop is destroyed
    // later.
    platform::GameLoop loop_;
    DesignContent content_;
    platform::Log::Sink previousSink_;
};
