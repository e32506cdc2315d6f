#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/asset/addressable_asset_service.h"
#include "platform/scene/frame_routine.h"

namespace QARVO::Asset {

// The process-wide entry to the asset service that the rest of the game calls. Main thread only.
class AssetManager {
public:
    static AssetManager& Instance();

    // A frame routine that installs the service, runs its start-up initialisation to its end and then
    // answers the late-bound atlas requests. The start-up routine runs it once, nested.
    static platform::FrameRoutine InitService(std::shared_ptr<AddressableAssetService> assetService);

    // The synchronous cache read; nullptr without a service or before it is initialised.
    template <platform::AssetKind T>
    static std::shared_ptr<T> Load(LabelType labelType, std::string_view key) {
        if (!_assetService) return nullptr;
        return _assetService->LoadFromInit<T>(labelType, key);
    }

    // Fails with std::logic_error when no service has been installed.
    template <platform::AssetKind T>
    static platform::Task<std::shared_ptr<T>> LoadAsync(LabelType labelType, std::string key) {
        if (!_assetService) return NoService<std::shared_ptr<T>>();
        return _assetService->LoadAsync<T>(labelType, std::move(key));
    }

    static platform::Task<bool> LoadSceneAsync(GameContextType sceneType, const std::string& scene, platform::LoadSceneMode mode);
    static platform::Task<bool> LoadScene(GameContextType sceneType, const std::string& scene, platform::LoadSceneMode mode);

    // Answers an atlas request from the cache at once, or leaves it unanswered (and, once the
    // service is initialised, starts loading that atlas in the background).
    static void RequestAtlas(std::string_view key, const std::function<void(std::shared_ptr<platform::SpriteAtlas>)>& callback);

    static const std::shared_ptr<AddressableAssetService>& Service() { return _assetService; }

private:
    template <class R>
    static platform::Task<R> NoService() {
        return platform::Task<R>::FromException(std::make_exception_ptr(std::logic_error("the asset service is not installed")));
    }

    inline static std::shared_ptr<AddressableAssetService> _assetService;
};

}  // namespace QARVO::Asset
