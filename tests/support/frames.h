#pragma once

// One frame of the 60-frames-a-second loop the tests step.
inline constexpr double kFrame = 1.0 / 60;
