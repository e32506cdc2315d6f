#pragma once

namespace QARVO::Play::Effect {

// Makes the effect controllers and pieces known to templates; safe to call more than once.
void RegisterEffectComponentTypes();

}  // namespace QARVO::Play::Effect
