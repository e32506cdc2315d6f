#include "battle/view/actor/upright_figure.h"

#include <cmath>
#include <numbers>

#include "platform/scene/transform.h"

namespace QARVO::Play::Actor {
namespace {

// How much sideways the walk must go (the x of its unit direction) before the figure turns; below
// it the walk is taken as vertical.
constexpr float kSideThreshold = 0.2f;

}  // namespace

void UprightFigure::Set(const platform::Transform* model, float lift, float scale) {
    _model = model;
    _lift = lift;
    _scale = scale;
    _facesLeft = false;
    Follow();
}

void UprightFigure::Follow() {
    if (_model == nullptr) return;
    // The model is turned to the facing + 90 degrees; an actor facing a walks along (-cos a, -sin a).
    const float facing = (_model->LocalRotation() - 90) * std::numbers::pi_v<float> / 180;
    const float side = -std::cos(facing);
    if (side < -kSideThreshold) _facesLeft = true;
    if (side > kSideThreshold) _facesLeft = false;
    const platform::Vector3 foot = _model->Position();
    platform::Transform& figure = GetTransform();
    figure.SetPosition({foot.x, foot.y + _lift * _model->LossyScale().y, foot.z});
    figure.SetRotation(0);
    figure.SetLocalScale({_facesLeft ? -_scale : _scale, _scale, 1});
}

}  // namespace QARVO::Play::Actor
