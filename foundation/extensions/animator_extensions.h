#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {
class Animator;
}

namespace Extensions {

// Clip name to clip length in seconds over every clip of the animator's controller, a later clip of
// the same name replacing an earlier one; none when the animator has no controller or its
// controller has no clips. Popups and panels read it when they start, to time what follows a clip.
std::optional<std::map<std::string, float>> GetAnimationsLength(const platform::Animator& animator);

}  // namespace Extensions
