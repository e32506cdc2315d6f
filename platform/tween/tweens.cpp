/*
 * Puts new nodes in the current loop's runner and wraps them in handles, and kills tweens by id or
 * target. Making a tween creates the driver when there is none; killing looks for an existing one
 * only, so it makes nothing.
 */
#include "platform/tween/tweens.h"

#include "platform/tween/sequence_node.h"
#include "platform/tween/tween_driver.h"

namespace platform {

Tween StartTween(std::shared_ptr<TweenNode> node) {
    TweenDriver::Current().Add(node);
    return Tween(std::move(node));
}

Sequence NewSequence() {
    auto node = std::make_shared<SequenceNode>();
    TweenDriver::Current().Add(node);
    return Sequence(std::move(node));
}

Tween TweenFloat(float from, float to, double seconds, std::function<void(float)> setter) {
    // No getter is needed, as the start is given.
    return StartTween(std::make_shared<PropertyNode<float>>(nullptr, std::move(setter), from, to, TweenSeconds(seconds)));
}

int KillTweens(std::string_view id, bool complete) {
    TweenRunner* runner = TweenDriver::Existing();
    return runner ? runner->KillById(id, complete) : 0;
}

int KillTweensOf(const LiveObject& target, bool complete) {
    TweenRunner* runner = TweenDriver::Existing();
    return runner ? runner->KillByTarget(target, complete) : 0;
}

}  // namespace platform
