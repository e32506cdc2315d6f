/*
 * Tells the object's own switch-off from a parent's by reading ActiveSelf in OnDisable, so that
 * OnEnable plays the sound only after the former or on the very first enable.
 */
#include "battle/view/effect/controller/sound_effect_player.h"

#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Play::Effect::Controller {

void SoundEffectPlayer::OnEnable() {
    if (!_disabledSelf) return;
    _disabledSelf = false;
    UI::UISoundHelper::PlayAndForget(EffectId);
}

void SoundEffectPlayer::OnDisable() {
    if (!Owner().ActiveSelf()) _disabledSelf = true;
}

}  // namespace QARVO::Play::Effect::Controller
