/*
 * Runs the service's start-up load and its scene loads. InitAwait guards LoadStartupAssets and
 * settles its outcome, while the bulk loads inside fill the per-label caches and report progress
 * between them. Bulk loads and recorded scene loads share HandleLabels, keyed by label or context
 * name, from which Release and ReleaseAll remove entries.
 */
#include "foundation/asset/addressable_asset_service.h"

#include "foundation/asset/loading_steps.h"
#include "foundation/audio/output_mixer.h"
#include "platform/async/settled.h"
#include "platform/audio/mixer.h"
#include "platform/scene/game_loop.h"

namespace QARVO::Asset {

platform::Task<void> AddressableAssetService::InitAwait() {
    // Holds the service across the suspensions, so losing its last outside owner mid-load cannot
    // destroy it.
    auto self = shared_from_this();
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_3_LoadBundle);
    if (_isIniting) co_return;
    _isIniting = true;
    auto loading = LoadStartupAssets();
    // Settled waits for the end without rethrowing; awaiting the load directly would leave here on
    // failure with _isIniting still true, and later calls would return at once without loading.
    co_await platform::Settled(loading);
    // Cleared either way, so that a later initialisation after a failure loads again instead of
    // reporting success with nothing loaded.
    _isIniting = false;
    loading.Result();  // rethrows the failure
    _isInited = true;
}

platform::Task<void> AddressableAssetService::LoadStartupAssets() {
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_5_LoadBundle_Atlas);
    co_await InitAssetTest(LabelType::atlas, Atlas);
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_7_LoadBundle_Datas);
    co_await InitAssetTest(LabelType::data, Datas);
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_9_LoadBundle_Fonts);
    co_await InitAssetTest(LabelType::font, Fonts);
    OutputMixer::Keep(co_await LoadAsync<platform::AudioMixer>(LabelType::ui, "AudioMixer"));
    // The result is dropped because LoadAsync has already cached a found template in UIs, where
    // the synchronous Load looks.
    co_await LoadAsync<platform::ObjectTemplate>(LabelType::ui, "ShopPopup");
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_13_LoadBundle_ExcelDatas);
    co_await InitAssetTest(LabelType::excel, ExcelDatas);
    co_await InitAssetTest(LabelType::material, Materials);
}

platform::Task<bool> AddressableAssetService::LoadSceneAsync(GameContextType /*sceneType*/, const std::string& scene,
                                                             platform::LoadSceneMode mode) {
    return platform::LoadSceneAsync(platform::GameLoop::Current().GetSceneManager(), scene, mode);
}

platform::Task<bool> AddressableAssetService::LoadScene(GameContextType sceneType, const std::string& scene,
                                                        platform::LoadSceneMode mode) {
    auto load = LoadSceneAsync(sceneType, scene, mode);
    // A second load for the same context replaces the earlier record, kept under a name such as
    // "Lobby".
    HandleLabels[std::string(platform::EnumName(sceneType))] = LoadHandle{{}, load};
    return load;
}

void AddressableAssetService::Release(std::string_view key) {
    // Only the handle goes; the per-label caches own their assets separately and still answer for
    // them.
    if (auto found = HandleLabels.find(key); found != HandleLabels.end()) HandleLabels.erase(found);
}

void AddressableAssetService::ReleaseAll() { HandleLabels.clear(); }

}  // namespace QARVO::Asset
