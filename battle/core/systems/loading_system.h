#pragma once

#include <string>

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Loads what the stage needs before the battle starts. Its effect step hands the stage to the
// presentation's effect preloader (PreloadStageEffect) and waits for OnLoadingEnd.
class LoadingSystem : public BaseSystem {
public:
    // Starts loading the stage of the stage id; the battle context calls it once the world is built.
    void LoadAsset(const std::string& mapDetailId);
    // The preloader is done: the loading screen finishes. Only the first call counts.
    void OnLoadingEnd();
    bool IsLoadingEnded() const { return _loadingEnded; }
    const std::string& MapDetailId() const { return _mapDetailId; }

private:
    std::string _mapDetailId;
    bool _loadingEnded = false;
};

}  // namespace QARVO::Play::GSystem
