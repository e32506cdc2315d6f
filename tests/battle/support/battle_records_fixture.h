#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "data/json/json_writer.h"
#include "data/store/static_info.h"
#include "data/support/design_content.h"
#include "platform/scene/game_loop.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

// A test that loads battle data sets of its own into the design data store: rows are added per
// container, every other container is written empty, and Load takes them in as start-up does.
class BattleRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareResources(); }

    void Add(const std::string& container, nlohmann::ordered_json row) { rows_[container].push_back(std::move(row)); }

    // A record whose design object is `info`, written as typed record text under `member`.
    template <class TRoot, class TInfo>
    void AddObject(const std::string& container, const std::string& id, const std::string& member, const TInfo& info) {
        Add(container, {{"Id", id}, {member, JsonWriter<TRoot>::Serialize(&info)}});
    }

    StaticInfo& Load() {
        for (const char* container : DesignContent::kDataSetContainers) {
            nlohmann::ordered_json set{{"Datas", rows_.contains(container) ? rows_[container] : nlohmann::ordered_json::array()}};
            content_.Data(container, set.dump());
        }
        EXPECT_TRUE(content_.InstallAssetService(loop_));
        StaticInfo& store = StaticInfo::Instance();
        store.InitInfo();
        return store;
    }

private:
    // The packed resources come from this folder: one folder for
    // the whole program.
    static void PrepareResources() {
        static const test_support::TemporaryFolder folder;
        static const bool prepared = [] {
            const std::filesystem::path& root = folder.Path();
            std::filesystem::create_directories(root / "Resources");
            std::ofstream(root / "Resources" / "GameLogicInfo.asset") << R"({"WaveStartCountDownTime": 3.0})";
            std::ofstream(root / "Resources" / "UISoundInfo.asset") << "{}";
            std::ofstream(root / "Resources" / "banword.txt") << "Darn\n";
            test_support::InstallContentRoot(root);
            return true;
        }();
        static_cast<void>(prepared);
    }

    std::map<std::string, nlohmann::ordered_json> rows_;
    platform::GameLoop loop_;
    DesignContent content_;
};
