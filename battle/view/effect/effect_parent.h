#pragma once

#include <cstdint>

#include "battle/core/entities/entity.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace QARVO::Play::Effect::Controller {
class VisualEffectController;
class AudioEffectController;
}  // namespace QARVO::Play::Effect::Controller

namespace QARVO::Play::Effect {

// The anchor of one effect play: the object its visual and audio parts hang under, pooled by the
// effect manager. It goes back to its pool once both parts have let go of it.
//
// `entity` is the battle entity the play belongs to; it is valid only while that entity lives in
// its world, which the parts learn through OnEntityRemoved.
class EffectParent : public platform::Component {
public:
    // The object whose transform the play follows, or none.
    platform::Ref<platform::SceneObject> ownerTransform;
    Entities::ICommonEntity* entity = nullptr;
    platform::Ref<Controller::VisualEffectController> visualEffectController;
    platform::Ref<Controller::AudioEffectController> audioEffectController;
    // The serial of the play the anchor serves; 0 while idle. The manager's table entry for a serial
    // counts only while the anchor still serves that serial.
    int32_t Serial = 0;
};

}  // namespace QARVO::Play::Effect
