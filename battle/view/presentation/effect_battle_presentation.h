#pragma once

#include <memory>

#include "battle/core/presentation/battle_presentation.h"

namespace QARVO::Play::View {

// The battle's presentation as far as it is built: the effect manager is cleared and prepared for
// each battle and its music stopped when the battle is left; cameras and the result popup are not
// drawn yet and do nothing. Works alike with and without a window (headless, sounds are silent).
class EffectBattlePresentation : public IBattlePresentation {
public:
    void PrepareEffects() override;
    void AttachCameras() override {}
    void StopBgm() override;
    void ShowGameResult(std::shared_ptr<EventDisp::GameResultParam> /*param*/) override {}
};

}  // namespace QARVO::Play::View
