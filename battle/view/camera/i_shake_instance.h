#pragma once

#include <utility>

#include "battle/view/camera/shake_state.h"
#include "platform/scene/vector3.h"

namespace QARVO::Play::View {

// A position offset and a rotation offset (Euler angles in degrees) added to the camera's rest pose.
using ShakeOffset = std::pair<platform::Vector3, platform::Vector3>;

// One running camera shake: it yields an offset every frame until it turns inactive.
class IShakeInstance {
public:
    virtual ~IShakeInstance() = default;

    virtual ShakeState CurrentState() const = 0;
    // Whether the controller drops it once it is inactive.
    virtual bool DeleteOnInactive() const = 0;
    virtual void StartFadeIn(float time) = 0;
    virtual void StartFadeOut(float time) = 0;
    virtual ShakeOffset UpdateShake(float dt) = 0;
};

}  // namespace QARVO::Play::View
