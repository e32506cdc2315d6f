/*
 * Registers the effect components under the names by which templates refer to them, with a static
 * flag turning every call after the first into a no-op. A component type that templates should be
 * able to name needs its own line here.
 */
#include "battle/view/effect/effect_component_types.h"

#include "battle/view/effect/controller/audio_effect_controller.h"
#include "battle/view/effect/controller/screen_effect.h"
#include "battle/view/effect/controller/sound_effect_player.h"
#include "battle/view/effect/controller/visual_effect_controller.h"
#include "battle/view/effect/visual_effect_entity.h"
#include "battle/view/map/map_env_controller.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Play::Effect {

void RegisterEffectComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The string is what templates must match, independent of the C++ class name: a class can be
    // renamed freely, but changing the string breaks the templates that use it.
    platform::ComponentTypes::Register<Controller::VisualEffectController>("VisualEffectController");
    platform::ComponentTypes::Register<Controller::AudioEffectController>("AudioEffectController");
    platform::ComponentTypes::Register<VisualEffectEntity>("VisualEffectEntity");
    platform::ComponentTypes::Register<Controller::ScreenEffect>("ScreenEffect");
    platform::ComponentTypes::Register<Controller::SoundEffectPlayer>("SoundEffectPlayer");
    platform::ComponentTypes::Register<View::MapEnvController>("MapEnvController");
}

}  // namespace QARVO::Play::Effect
