#pragma once

#include "platform/scene/component.h"

namespace platform {

// The view a scene is looked at through. Drawing here is in screen space whatever the camera, so a
// camera only says whether what is bound to it shows: a canvas whose render camera is switched off
// (the component disabled, or its object inactive) is not drawn and takes no touches.
class Camera : public Component {
public:
    bool IsSwitchedOn() const { return IsActiveAndEnabled(); }
};

}  // namespace platform
