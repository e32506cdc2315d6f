#pragma once

#include <cstdint>

namespace QARVO::Play::Effect {
class EffectParent;
}

namespace QARVO::Play::Effect::Controller {

// What every visual effect controller answers about its current play.
class IEffectController {
public:
    virtual ~IEffectController() = default;
    virtual EffectParent* Parent() const = 0;
    virtual void SetParent(EffectParent* parent) = 0;
    virtual int32_t Serial() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual float ElapsedTime() const = 0;
    virtual void UpdateByTime(float dt) = 0;
};

}  // namespace QARVO::Play::Effect::Controller
