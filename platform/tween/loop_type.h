#pragma once

namespace platform {

// How a looping tween starts each loop after the first: from its start again, or back the way it came
// (every second loop runs backwards).
enum class LoopType { Restart, Yoyo };

}  // namespace platform
