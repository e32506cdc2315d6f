/*
 * Applies a map's look in one call: the background is tinted first, so that happens even without
 * an effect.
 */
#include "battle/view/map/map_env_controller.h"

#include <vector>

#include "platform/anim/particle_emitter.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Play::View {
namespace {

void PlayParticles(platform::SceneObject& object) {
    for (auto* emitter : object.GetComponents<platform::ParticleEmitter>()) emitter->Play();
    // Goes down the whole tree, so emitters nested at any depth start too.
    for (auto* child : object.Children()) PlayParticles(*child);
}

}  // namespace

void MapEnvController::SetData(platform::Color mapColor, const std::shared_ptr<const platform::UiTemplate>& mapEffect) {
    if (auto* background = _mapBg.Get()) background->SetColor(mapColor);
    if (!mapEffect) return;
    platform::SceneObject* effect = mapEffect->Instantiate(nullptr);
    if (effect == nullptr) return;
    // Parented only after it was made, with its world placement kept; without an effect root it
    // stays unparented and still plays.
    if (auto* root = _effectRoot.Get()) effect->SetParent(root, true);
    PlayParticles(*effect);
}

}  // namespace QARVO::Play::View
