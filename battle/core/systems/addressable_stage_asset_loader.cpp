/*
 * Asks the asset manager for one stage asset per call; a missing asset ends in a log line, not an
 * error.
 */
#include "battle/core/systems/addressable_stage_asset_loader.h"

#include <memory>
#include <utility>

#include "foundation/asset/asset_manager.h"
#include "platform/assets/text_assets.h"
#include "platform/core/enum_reflection.h"
#include "platform/core/log.h"

namespace QARVO::Play::GSystem {

platform::Task<void> AddressableStageAssetLoader::Load(Asset::LabelType label, std::string key) {
    if (key.empty() || label == Asset::LabelType::character || label == Asset::LabelType::trigger) co_return;
    using Template = std::shared_ptr<platform::ObjectTemplate>;
    platform::Task<Template> load = Asset::AssetManager::LoadAsync<platform::ObjectTemplate>(label, key);
    Template asset = co_await load;
    // Only a map key gets a second try: "a" is asked for as "a" and then as "Map_Object/a". Other
    // labels go straight to the log line.
    if (!asset && label == Asset::LabelType::map) {
        platform::Task<Template> layer = Asset::AssetManager::LoadAsync<platform::ObjectTemplate>(label, kObjectLayerFolder + key);
        asset = co_await layer;
    }
    if (!asset) platform::Log::Info("The stage names " + std::string(platform::EnumName(label)) + " " + key + ", which the content lacks");
}

}  // namespace QARVO::Play::GSystem
