#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "support/test_settings.h"

// Loads the shipped content's design data as start-up loads it, running `loop`'s frames meanwhile.
// False when the load failed or did not end within three minutes (a guard, not a measure of speed).
inline bool LoadShippedDesignData(platform::GameLoop& loop) {
    const std::filesystem::path content = std::filesystem::path(QARVO_SOURCE_DIR) / "content";
    test_support::InstallContentRoot(content);
    auto service = std::make_shared<QARVO::Asset::AddressableAssetService>(std::make_shared<platform::AssetStore>(content));
    auto& host = platform::SceneObject::Create("design data loader").AddComponent<platform::Component>();
    auto loaded = std::make_shared<bool>(false);
    host.StartRoutine([service, loaded]() -> platform::FrameRoutine {
        co_yield QARVO::Asset::AssetManager::InitService(service);
        StaticInfo::Instance().InitInfo();
        co_yield StaticInfo::Instance().InitExcelData();
        *loaded = true;
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!*loaded && !StaticInfo::Instance().LoadFailure() && std::chrono::steady_clock::now() < giveUp) {
        loop.RunFrames(1, 1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return *loaded;
}
