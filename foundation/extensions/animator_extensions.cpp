/*
 * Passes on the animator's own clip lengths unchanged, including the case of none.
 */
#include "foundation/extensions/animator_extensions.h"

#include "platform/anim/animator.h"

namespace Extensions {

std::optional<std::map<std::string, float>> GetAnimationsLength(const platform::Animator& animator) {
    return animator.ClipLengths();
}

}  // namespace Extensions
