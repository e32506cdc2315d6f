#include "platform/tween/callback_node.h"

namespace platform {

void CallbackNode::RenderLoop(TweenTime /*position*/, bool /*backward*/, bool callbacks) {
    if (fired_) return;
    fired_ = true;
    if (!callbacks || !callback_) return;
    // A copy, so that the callback may replace or release what it was called from.
    std::function<void()> callback = callback_;
    callback();
}

}  // namespace platform
