/*
 * Forwards asset and scene requests to the one installed service. InitService stores that service,
 * waits for its initialisation and then registers RequestAtlas as the atlas handler. Before a
 * service is installed, scene loads return a failed task instead of dereferencing null.
 */
#include "foundation/asset/asset_manager.h"

#include "foundation/asset/loading_steps.h"
#include "platform/assets/atlas_requests.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"

namespace QARVO::Asset {
AssetManager& AssetManager::Instance() {
    static AssetManager instance;
    return instance;
}

platform::FrameRoutine AssetManager::InitService(std::shared_ptr<AddressableAssetService> assetService) {
    // Installed before the load runs, so LoadAsync works meanwhile, whereas Load returns nullptr
    // until initialisation has succeeded.
    _assetService = assetService;
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_1_UpdateBundle);
    auto initialisation = assetService->InitAwait();
    co_yield initialisation;
    // A failure is only logged: the routine goes on to set the handler, and the service stays
    // installed but uninitialised.
    if (initialisation.IsFaulted()) {
        platform::Log::Error("The asset service could not be initialised: " +
                             platform::ExceptionMessage(initialisation.Exception()));
    }
    platform::AtlasRequests::SetHandler([](std::string_view tag, platform::AtlasRequests::Callback callback) {
        RequestAtlas(tag, callback);
    });
}

platform::Task<bool> AssetManager::LoadSceneAsync(GameContextType sceneType, const std::string& scene, platform::LoadSceneMode mode) {
    if (!_assetService) return NoService<bool>();
    return _assetService->LoadSceneAsync(sceneType, scene, mode);
}

platform::Task<bool> AssetManager::LoadScene(GameContextType sceneType, const std::string& scene, platform::LoadSceneMode mode) {
    if (!_assetService) return NoService<bool>();
    return _assetService->LoadScene(sceneType, scene, mode);
}

void AssetManager::RequestAtlas(std::string_view key, const std::function<void(std::shared_ptr<platform::SpriteAtlas>)>& callback) {
    // On a miss the callback is not kept; the background load only fills the cache for a later
    // request.
    if (auto atlas = Load<platform::SpriteAtlas>(LabelType::atlas, key)) callback(atlas);
}

}  // namespace QARVO::Asset
