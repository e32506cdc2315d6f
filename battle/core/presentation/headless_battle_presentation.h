#pragma once

#include <memory>

#include "battle/core/presentation/battle_presentation.h"

namespace QARVO::Play {

// The presentation of a battle that nobody watches (tests, simulations): nothing to draw, play or show.
class HeadlessBattlePresentation : public IBattlePresentation {
public:
    void PrepareEffects() override {}
    void AttachCameras() override {}
    void StopBgm() override {}
    // Nothing to preload: loading ends at once.
    void PreloadStageEffect(GSystem::LoadingSystem& loadingSystem) override;
    void ShowGameResult(std::shared_ptr<EventDisp::GameResultParam> /*param*/) override {}
};

}  // namespace QARVO::Play
