#pragma once

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "support/temporary_folder.h"
#include "support/test_settings.h"

// A content folder of a test's own (removed afterwards) holding the labels the asset service loads at
// start-up, and the means to install an asset service over it.
class DesignContent {
public:
    // The battle data sets the store takes in at start-up, one container asset each.
    static constexpr std::array kDataSetContainers = {"CharacterInfo", "MonsterInfo", "MapInfo", "WaveInfo", "WavePatternInfo",
                                                       "EffectInfo", "BuffDataInfo", "GeneratorDataInfo", "AreaDataInfo",
                                                       "ProjectileDataInfo", "ActionContainerDataInfo", "EventsDataInfo",
                                                       "OptionDataInfo"};

    DesignContent() : root_(folder_.Path()) {
        for (const char* label : {"atlas", "data", "font", "excel", "material", "Resources"}) {
            std::filesystem::create_directories(root_ / label);
        }
    }
    DesignContent(const DesignContent&) = delete;
    DesignContent& operator=(const DesignContent&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(root_ / relative); }
    void Excel(const std::string& table, const std::string& text) const { Write("excel/" + table + ".json", text); }
    void Data(const std::string& container, const std::string& text) const { Write("data/" + container + ".asset", text); }

    const std::filesystem::path& Root() const { return root_; }

    // Installs a new asset service over this folder and runs its start-up initialisation in `loop`.
    bool InstallAssetService(platform::GameLoop& loop) {
        service_ = std::make_shared<QARVO::Asset::AddressableAssetService>(std::make_shared<platform::AssetStore>(root_));
        auto& host = platform::SceneObject::Create("asset service host").AddComponent<platform::Component>();
        host.StartRoutine(QARVO::Asset::AssetManager::InitService(service_));
        return RunUntil(loop, [this] { return service_->IsInited(); });
    }

    // Points the content and home folders of the program at this folder and writes the battle tuning,
    // the interface sounds, a banned-word list and every battle data set, empty.
    void WriteEmptyDataSets() const {
        platform::GameSettings settings = platform::InstalledGameSettings();
        settings.contentRoot = root_;
        settings.userDataFolder = root_ / "home";
        platform::InstallGameSettings(std::move(settings));
        Write("Resources/GameLogicInfo.asset", R"({"WaveStartCountDownTime": 3.0})");
        Write("Resources/UISoundInfo.asset", "{}");
        Write("Resources/banword.txt", "Darn\n");
        for (const char* container : kDataSetContainers) Data(container, R"({"Datas": []})");
    }

    // Loads the design data store from this folder the way start-up does, verification included; a
    // table without a file here loads empty. False when the load fails or does not finish.
    bool LoadStore(platform::GameLoop& loop) {
        if (!InstallAssetService(loop)) return false;
        StaticInfo::Instance().InitInfo();
        for (const auto* table : StaticInfo::Instance().RegisteredTables()) {
            if (!std::filesystem::exists(root_ / "excel" / (table->TableName() + ".json"))) Excel(table->TableName(), "[]");
        }
        if (!InstallAssetService(loop)) return false;
        StaticInfo::Instance().InitInfo();
        bool done = false;
        auto& host = platform::SceneObject::Create("design data loader").AddComponent<platform::Component>();
        host.StartRoutine([&done]() -> platform::FrameRoutine {
            co_yield StaticInfo::Instance().InitExcelData();
            done = true;
        });
        return RunUntil(loop, [&done] { return done || StaticInfo::Instance().LoadFailure().has_value(); }) && done;
    }

    // Runs frames until `done` holds; false when it still does not after a generous while.
    static bool RunUntil(platform::GameLoop& loop, const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            loop.RunFrames(1, 1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

private:
    test_support::TemporaryFolder folder_;
    std::filesystem::path root_;
    std::shared_ptr<QARVO::Asset::AddressableAssetService> service_;
};
