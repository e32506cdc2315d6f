/*
 * Turns the chainable calls of a sequence handle into changes of the SequenceNode it shares,
 * converting seconds to TweenTime and wrapping callbacks in nodes. Each call returns the handle
 * even when nothing was added, so a chain goes on after a refusal, which the node logs.
 */
#include "platform/tween/sequence.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/tween/callback_node.h"
#include "platform/tween/sequence_node.h"

namespace platform {

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

SequenceNode* Sequence::Timeline() const {
    if (!SharedNode()) {
        Log::Error("An empty sequence handle cannot take tweens: make one with NewSequence()");
        return nullptr;
    }
    // The downcast holds because the constructor accepts nothing but a SequenceNode; another way
    // to fill the handle would break it.
    return static_cast<SequenceNode*>(SharedNode().get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceNode* timeline = Timeline()) timeline->Append(tween.SharedNode());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceNode* timeline = Timeline()) timeline->Join(tween.SharedNode());
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& tween) {
    if (SequenceNode* timeline = Timeline()) timeline->Insert(TweenSeconds(atSeconds), tween.SharedNode());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (SequenceNode* timeline = Timeline()) timeline->AppendInterval(TweenSeconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback has no length, so it leaves the end of the timeline where it was, and a Join
    // after it starts at the callback's instant.
    if (SequenceNode* timeline = Timeline()) timeline->Append(std::make_shared<CallbackNode>(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
    if (SequenceNode* timeline = Timeline()) {
        timeline->Insert(TweenSeconds(atSeconds), std::make_shared<CallbackNode>(std::move(callback)));
    }
    return *this;
}

}  // namespace platform
