#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/text_assets.h"
#include "platform/async/main_thread.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace fuzz {

// The design data store over the shipped content on a headless game loop, made once for the whole run: the
// asset service has loaded the content's labels, and a target swaps one cached asset for its input.
class DesignStore {
public:
    static DesignStore& Shared() {
        static DesignStore store;
        return store;
    }

    StaticInfo& Store() { return StaticInfo::Instance(); }
    QARVO::Asset::AddressableAssetService& Service() { return *service_; }

    // Runs `read` with the cache entry `key` of `cache` holding `text` instead of the content's asset, which is
    // put back afterwards, whatever `read` does.
    template <class Kind, class Read>
    void WithAsset(QARVO::Asset::AssetCache<Kind>& cache, const std::string& key, std::string_view text, Read&& read) {
        auto shipped = cache.find(key) == cache.end() ? nullptr : cache[key];
        cache[key] = std::make_shared<Kind>(key, std::string(text));
        struct Restore {
            QARVO::Asset::AssetCache<Kind>& cache;
            const std::string& key;
            std::shared_ptr<Kind> shipped;
            ~Restore() { shipped ? void(cache[key] = shipped) : void(cache.erase(key)); }
        } restore{cache, key, shipped};
        read();
    }

    // A fresh store holding every table, empty, and nothing else: cheaper than a load of the data sets.
    StaticInfo& EmptyStore() {
        StaticInfo::UnInit();
        loop_.RunFrames(1, 1.0 / 60.0);
        Store().RegisterTables();
        return Store();
    }

    // Steps a routine of the store to its end, letting the worker parses it starts finish.
    template <class Routine>
    static void RunToEnd(Routine& routine) {
        while (routine.MoveNext()) {
            platform::MainThread::Drain();
            std::this_thread::yield();
        }
    }

private:
    DesignStore() {
        platform::MainThread::BindToCurrentThread();
        const auto content = std::filesystem::path(QARVO_SOURCE_DIR) / "content";
        service_ = std::make_shared<QARVO::Asset::AddressableAssetService>(std::make_shared<platform::AssetStore>(content));
        auto& host = platform::SceneObject::Create("asset service host").AddComponent<platform::Component>();
        host.StartRoutine(QARVO::Asset::AssetManager::InitService(service_));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!service_->IsInited() && std::chrono::steady_clock::now() < giveUp) {
            loop_.RunFrames(1, 1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!service_->IsInited()) throw std::runtime_error("the asset service did not start over " + content.string());
    }

    platform::GameLoop loop_;
    std::shared_ptr<QARVO::Asset::AddressableAssetService> service_;
};

}  // namespace fuzz
