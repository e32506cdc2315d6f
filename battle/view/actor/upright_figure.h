#pragma once

#include "platform/scene/component.h"

namespace QARVO::Play::Actor {

// Keeps an actor's figure standing upright above its model's point while the model turns with the
// actor's facing (the battle reads that turn back as the actor's angle), and mirrors the figure to
// face the way the actor walks. The rig art faces right. On the vertical legs of a path, where the
// walk has no clear side, the figure keeps the side it last faced.
class UprightFigure : public platform::Component {
public:
    // `lift`: the figure's centre above the model's point, in the model's units; `scale`: its size.
    void Set(const platform::Transform* model, float lift, float scale);
    bool FacesLeft() const { return _facesLeft; }
    // Places the figure for the model's current turn; run every frame before drawing.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    const platform::Transform* _model = nullptr;
    float _lift = 0;
    float _scale = 1;
    bool _facesLeft = false;
};

}  // namespace QARVO::Play::Actor
