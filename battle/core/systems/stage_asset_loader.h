#pragma once

#include <string>

#include "foundation/asset/label_type.h"
#include "platform/async/task.h"

namespace QARVO::Play::GSystem {

// Loads one asset of the stage into the asset caches before the battle starts (the map, its object
// layer and effect, the hit-shape templates); the battle takes them from the caches later. The task
// fails when the asset cannot be loaded; a headless source completes in a fixed number of frames.
class IStageAssetLoader {
public:
    virtual ~IStageAssetLoader() = default;
    virtual platform::Task<void> Load(Asset::LabelType label, std::string key) = 0;
};

}  // namespace QARVO::Play::GSystem
