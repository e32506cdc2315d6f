#pragma once

// The game's angle conversions and single-precision trigonometry: sines, cosines and arc-cosines
// are taken in double precision from the single-precision argument and rounded back.
namespace Trigonometry {

inline constexpr float kDegToRad = 0.0174532924f;
inline constexpr float kRadToDeg = 57.29578f;

float Cos(float radians);
float Sin(float radians);
float Acos(float cosine);

// The unsigned angle in degrees, 0 to 180, between two vectors given by their squared lengths and
// their dot product. A vector without length makes no angle (0), and rounding that pushes the
// cosine past 1 (or makes it not a number) is cut back. Equal vectors give exactly 0 when the dot
// product is summed in double precision as the squared lengths are.
float AngleBetween(float sqrMagnitudeFrom, float sqrMagnitudeTo, float dot);

}  // namespace Trigonometry
