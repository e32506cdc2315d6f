#pragma once

#include <memory>

#include "battle/core/presentation/battle_presentation.h"
#include "battle/view/map/map_scene_builder.h"

namespace QARVO::Play::View {

// The battle's presentation as far as it is built: the effect manager is cleared and prepared for
// each battle and its music stopped when the battle is left; the map's scene objects are built from
// the shipped templates; cameras and the result popup are not drawn yet and do nothing. Works alike with and without a window (headless, sounds are silent).
class EffectBattlePresentation : public IBattlePresentation {
public:
    void PrepareEffects() override;
    void AttachCameras() override {}
    void StopBgm() override;
    void BuildMap(const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor,
                  const std::string& effectKey) override;
    void ShowGameResult(std::shared_ptr<EventDisp::GameResultParam> /*param*/) override {}

private:
    std::shared_ptr<MapSceneBuilder> _mapBuilder =
        std::make_shared<MapSceneBuilder>(std::make_shared<Manager::ContentEffectTemplateSource>());
};

}  // namespace QARVO::Play::View
