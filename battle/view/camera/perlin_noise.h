#pragma once

namespace QARVO::Play::View {

// Smooth 2D gradient noise with values in 0..1: 0.5 at every whole-number point, changing smoothly in
// between, repeating every 256 units. The same point always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace QARVO::Play::View
