#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/store/static_info.h"
#include "data/support/design_content.h"
#include "platform/scene/game_loop.h"
#include "player/support/player_fixture.h"

// The design data the fixture player refers to (tests/player/fixture/design), loaded into the design
// data store the way start-up loads it, once per test program. Tables the fixture does not give
// are loaded empty.
class PlayerDesignData {
public:
    static bool Load() {
        static const bool loaded = Instance().LoadOnce();
        return loaded;
    }

private:
    static PlayerDesignData& Instance() {
        static PlayerDesignData data;
        return data;
    }

    bool LoadOnce() {
        PrepareContent();
        if (!content_.InstallAssetService(loop_)) return false;
        StaticInfo::Instance().InitInfo();
        for (const auto* table : StaticInfo::Instance().RegisteredTables()) {
            const auto file = content_.Root() / "excel" / (table->TableName() + ".json");
            if (!std::filesystem::exists(file)) content_.Excel(table->TableName(), "[]");
        }
        if (!content_.InstallAssetService(loop_)) return false;
        StaticInfo::Instance().InitInfo();
        bool done = false;
        auto& host = platform::SceneObject::Create("design data loader").AddComponent<platform::Component>();
        host.StartRoutine([&done]() -> platform::FrameRoutine {
            co_yield StaticInfo::Instance().InitExcelData();
            done = true;
        });
        return DesignContent::RunUntil(loop_, [&done] { return done || StaticInfo::Instance().LoadFailure().has_value(); }) && done;
    }

    void PrepareContent() {
        ::setenv("QARVO_CONTENT", content_.Root().c_str(), 1);
        ::setenv("QARVO_HOME", (content_.Root() / "home").c_str(), 1);
        content_.Write("Resources/GameLogicInfo.asset", R"({"WaveStartCountDownTime": 3.0})");
        content_.Write("Resources/UISoundInfo.asset", "{}");
        content_.Write("Resources/banword.txt", "Darn\n");
        for (const char* container : {"CharacterInfo", "MonsterInfo", "MapInfo", "WaveInfo", "WavePatternInfo", "EffectInfo",
                                      "BuffDataInfo", "GeneratorDataInfo", "AreaDataInfo", "ProjectileDataInfo",
                                      "ActionContainerDataInfo", "EventsDataInfo", "OptionDataInfo"}) {
            content_.Data(container, R"({"Datas": []})");
        }
        const auto design = std::filesystem::path(PlayerFixture::Folder()) / "design";
        std::filesystem::copy(design, content_.Root(), std::filesystem::copy_options::recursive |
                                                           std::filesystem::copy_options::overwrite_existing);
    }

    platform::GameLoop loop_;
    DesignContent content_;
};
