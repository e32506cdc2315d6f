#pragma once

#include <string>

#include "battle/core/systems/stage_asset_loader.h"

namespace QARVO::Play::GSystem {

// Loads a stage's map templates through the game's addressable asset service into its caches, where
// the map builder finds them when it builds the battle map. Map object layers live in their own folder
// of the map label, where the builder looks for them. Actor figures and hit shapes are built in code,
// so those labels have nothing to load. A key that names no asset is skipped (the map builder tells
// what it lacks); an asset that is there but cannot be read fails the load.
class AddressableStageAssetLoader : public IStageAssetLoader {
public:
    static constexpr const char* kObjectLayerFolder = "Map_Object/";

    platform::Task<void> Load(Asset::LabelType label, std::string key) override;
};

}  // namespace QARVO::Play::GSystem
