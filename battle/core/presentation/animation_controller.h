#pragma once

#include "platform/scene/component.h"

// What the battle asks of the animator driver on an actor's scene object; the presentation
// implements it.
class AnimationController : public platform::Component {
public:
    virtual void Init() = 0;
    virtual void SetStun(bool value) = 0;
};
