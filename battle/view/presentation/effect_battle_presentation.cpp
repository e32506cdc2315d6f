#include "battle/view/presentation/effect_battle_presentation.h"

#include "battle/view/manager/effect_manager.h"

namespace QARVO::Play::View {

void EffectBattlePresentation::PrepareEffects() {
    Manager::EffectManager& effects = Manager::EffectManager::Instance();
    effects.Clear();
    effects.Prepare();
}

void EffectBattlePresentation::StopBgm() {
    if (auto* effects = Manager::EffectManager::Existing()) effects->StopBgm();
}

void EffectBattlePresentation::BuildMap(const std::string& mapKey, const std::string& mapObjectKey, platform::Color mapColor,
                                        const std::string& effectKey) {
    _mapBuilder->Build(mapKey, mapObjectKey, mapColor, effectKey);
}

}  // namespace QARVO::Play::View
