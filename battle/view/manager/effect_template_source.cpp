/*
 * Answers a template request at once: the asset service is asked first, then the asset store under
 * two spellings of the key, and the text found is parsed and returned in a finished task. What the
 * store yields is handed to the service for later requests, but parsing happens on each Load.
 */
#include "battle/view/manager/effect_template_source.h"

#include "foundation/asset/asset_address.h"
#include "foundation/asset/asset_manager.h"
#include "platform/assets/asset_load_error.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"

namespace QARVO::Play::Manager {
namespace {

std::shared_ptr<platform::ObjectTemplate> ReadTemplate(QARVO::Asset::LabelType label, const std::string& key) {
    const auto& service = QARVO::Asset::AssetManager::Service();
    if (service) {
        if (auto cached = service->Load<platform::ObjectTemplate>(label, key)) return cached;
    }
    const auto& store = platform::AssetStore::Shared();
    std::shared_ptr<platform::ObjectTemplate> asset;
    try {
        asset = store->LoadAsset<platform::ObjectTemplate>(QARVO::Asset::GetAssetKey(label, key));
        // The second spelling is tried only when the first gives null; a load error thrown by the
        // first skips it.
        if (!asset) asset = store->LoadAsset<platform::ObjectTemplate>(QARVO::Asset::GetAssetUpperKey(label, key));
    } catch (const platform::AssetLoadError& error) {
        platform::Log::Error(error.what());
        return nullptr;
    }
    // Filed under the key as requested, whichever spelling was found, since the look-up above asks
    // with that key.
    if (asset && service) service->SetAsset<platform::ObjectTemplate>(label, key, asset);
    return asset;
}

}  // namespace

platform::Task<std::shared_ptr<const platform::UiTemplate>> ContentEffectTemplateSource::Load(QARVO::Asset::LabelType label,
                                                                                               std::string key) {
    if (key.empty()) return platform::Task<std::shared_ptr<const platform::UiTemplate>>::FromResult(nullptr);
    const auto asset = ReadTemplate(label, key);
    std::shared_ptr<const platform::UiTemplate> parsed = asset ? platform::UiTemplate::Parse(key, asset->Text()) : nullptr;
    return platform::Task<std::shared_ptr<const platform::UiTemplate>>::FromResult(std::move(parsed));
}

}  // namespace QARVO::Play::Manager
